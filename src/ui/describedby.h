#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

namespace ui {

// Ties lines that tell the learner something (what went wrong, how far the run has got) to the
// controls where the learner answers: each control's accessible description starts with what the
// lines show, followed by the control's own description. A screen reader reads it whenever the
// focus comes to such a control, after a message box for one. The descriptions follow the lines as
// the focus arrives and after every key and mouse button that the learner lets go. A line can also
// be announced when it changes, as far as the platform announces.
class DescribedBy : public QObject {
  Q_OBJECT

 public:
  DescribedBy(QList<QWidget*> controls, QList<QLabel*> lines, QObject* parent);

  // The line is announced (an alert) whenever it changes to a text.
  void announceChangesOf(QLabel* line);

  // Brings every description up to date with the lines, and announces the changed lines that are
  // to be announced.
  void refresh();

  // What the lines show now, one line each, the hidden and empty ones left out.
  QString note() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Control {
    QPointer<QWidget> widget;
    QString noteGiven;  // the note that its description starts with now
  };
  struct Line {
    QPointer<QLabel> label;
    QString shown;  // its text at the last refresh
    bool announced = false;
  };

  void describe(Control& control, const QString& note);
  void refreshSoon();

  QList<Control> controls;
  QList<Line> lines;
  bool refreshPending = false;
};

}  // namespace ui
