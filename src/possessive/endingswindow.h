#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace possessive {

// The table of the possessive endings, opened from exercise 1: rows by person, columns by the
// vowels of the noun, in parts by kind of possession; under it the stem changes. Screen readers
// read it as a table; Copy puts it all on the clipboard as text; Escape closes it.
class EndingsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit EndingsWindow(QWidget* parent);

  QTableWidget* table() const { return endings; }

 private:
  void fillTable();

  QTableWidget* endings;
  QLabel* notes;
  QPushButton* copyButton;
  QPushButton* closeButton;
};

}  // namespace possessive
