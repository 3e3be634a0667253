#pragma once

#include <QScrollArea>

namespace ui {

// A scroll area that holds its widget at the widget's own size. It asks for that size, frame and
// nothing more, while the room given allows it; when the room is smaller it asks for the room and
// scrolls. Whatever gets the focus inside is scrolled into view, whether by Tab, by an Alt key or
// by the program.
class FittingScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  // The widget comes with setWidget and keeps its size (its layout fixes it, or it is fixed).
  explicit FittingScrollArea(QWidget* parent);

  // The most the area may take; an invalid size sets no limit.
  void setRoom(QSize room);
  QSize room() const { return limit; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showFocused(QWidget* focused);

  QSize limit;
};

}  // namespace ui
