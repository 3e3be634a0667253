#include "ui/placement.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "ui/fittingscrollarea.h"

namespace ui {

namespace {

QScreen* screenOf(const QWidget* window) {
  QScreen* screen = window->screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

// The frame that the window has on the screen now; none before it is first shown, nor while the
// toolkit has not caught up with a change of its size.
QMargins marginsNow(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
  const bool framed =
      margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
  return framed ? margins : QMargins();
}

// Whether the platform has a window manager that frames windows; offscreen and the like have none.
bool platformFramesWindows() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// Each side the thickest of the frames of the program's other framed windows on the screen; a
// maximised window's frame counts for its title bar only.
QMargins framesOfOtherWindows(const QWidget* window) {
  QMargins thickest;
  const auto windows = QApplication::topLevelWidgets();
  for (const QWidget* other : windows) {
    const Qt::WindowType type = other->windowType();
    if (other == window || !other->isVisible() || type == Qt::Popup || type == Qt::ToolTip)
      continue;
    QMargins frame = marginsNow(other);
    if (other->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
      frame = QMargins(0, frame.top(), 0, 0);
    thickest = QMargins(
        std::max(thickest.left(), frame.left()), std::max(thickest.top(), frame.top()),
        std::max(thickest.right(), frame.right()), std::max(thickest.bottom(), frame.bottom()));
  }
  return thickest;
}

// Where a rectangle at the corner given goes to lie inside the area, as far as it can: its top left
// corner (a window's title bar and menu) comes first.
QPoint inside(QPoint corner, QSize size, const QRect& area) {
  return {std::max(area.left(), std::min(corner.x(), area.right() + 1 - size.width())),
          std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - size.height()))};
}

// Moves the window, frame included, as far as needed to have it inside the available area of its
// screen.
void moveInside(QWidget* window) {
  const QScreen* screen = screenOf(window);
  if (!screen) return;
  const QRect frame = window->frameGeometry();
  const QPoint corner = inside(frame.topLeft(), frame.size(), screen->availableGeometry());
  if (corner != frame.topLeft()) window->move(corner);
}

// The frame that the window has, or will have like the other windows of the program; none when
// there is nothing to tell by.
QMargins knownFrame(const QWidget* window) {
  if (window->isVisible()) {
    const QMargins own = marginsNow(window);
    if (!own.isNull()) return own;
  }
  return framesOfOtherWindows(window);
}

// Puts everything of the window under its menu bar into a scroll area that takes no more than
// the room; the window then takes the area's size and the menu bar's.
void scrollContent(QWidget* window, QSize room) {
  QLayout* layout = window->layout();
  if (!layout) return;
  QWidget* menuBar = layout->menuBar();
  layout->setMenuBar(nullptr);
  // A child of the window already, so that the controls keep their order for Tab.
  auto* content = new QWidget(window);
  content->setObjectName(QStringLiteral("content"));
  // The style gives a window wider margins than the widget inside it: the layout keeps the
  // window's.
  layout->setContentsMargins(layout->contentsMargins());
  // Takes the layout off the window, with its controls; it keeps its size.
  content->setLayout(layout);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  window->setMinimumSize(0, 0);
  window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  auto* area = new FittingScrollArea(window);
  area->setWidget(content);
  auto* frame = new QVBoxLayout(window);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->setSpacing(0);
  frame->setMenuBar(menuBar);
  frame->addWidget(area);
  frame->setSizeConstraint(QLayout::SetFixedSize);
  // A control added to a window on the screen shows only when told to.
  if (window->isVisible()) area->show();
  frame->activate();
  // What the window needs beside the area: the menu bar.
  const QSize besides = window->sizeHint() - area->sizeHint();
  area->setRoom(room - besides);
  frame->activate();
}

bool scrollsContent(const QWidget* window) {
  return window->findChild<FittingScrollArea*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

// Keeps a window that grows on the screen (a list of mistakes appears, say) inside the available
// area: once it no longer fits there, its content goes into a scroll area; and it moves back inside
// where it sticks out.
class ScreenKeeper : public QObject {
 public:
  explicit ScreenKeeper(QWidget* kept) : QObject(kept), window(kept) {
    setObjectName(QStringLiteral("screenKeeper"));
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window is resized in the middle of laying itself out; it is kept inside afterwards.
    if (watched == window && event->type() == QEvent::Resize && window->isVisible() && !pending) {
      pending = true;
      QTimer::singleShot(0, this, [this] {
        pending = false;
        keepInside();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void keepInside() {
    const QSize room = roomOnScreen(window);
    const QSize size = window->size();
    if (room.isValid() && (size.width() > room.width() || size.height() > room.height()) &&
        !scrollsContent(window)) {
      // The controls go into the scroll area, which takes the focus from the one that has it.
      const QPointer<QWidget> focused = window->focusWidget();
      scrollContent(window, room);
      if (focused) focused->setFocus();
    }
    moveInside(window);
  }

  QWidget* window;
  bool pending = false;
};

}  // namespace

QMargins frameMargins(const QWidget* window) {
  if (!window) return {};
  const QMargins known = knownFrame(window);
  if (!known.isNull() || !platformFramesWindows()) return known;
  // The first window of the program: a title bar and borders as thick as window managers draw
  // them at most; a little too much only makes a window that barely fits scroll.
  return {8, 40, 8, 8};
}

QSize roomOnScreen(const QWidget* window) {
  const QScreen* screen = window ? screenOf(window) : nullptr;
  if (!screen) return {};
  QMargins frame = frameMargins(window);
  // Scaled, a frame is measured in whole pixels of the scale, which may round a part of one off.
  if (screen->devicePixelRatio() > 1.0) frame += QMargins(0, 0, 2, 2);
  return screen->availableGeometry().marginsRemoved(frame).size();
}

void centerOnScreen(QWidget* window) {
  if (!window) return;
  const QScreen* screen = screenOf(window);
  if (!screen) return;
  const QRect whole = screen->geometry();
  // Centred by the frame it will have where that is known, and kept inside even with the frame a
  // first window may get.
  const QSize framed = window->size().grownBy(knownFrame(window));
  const float left = static_cast<float>(whole.width() - framed.width()) / 2.0f;
  const float top = static_cast<float>(whole.height() - framed.height()) / 2.0f;
  const QPoint centred(whole.left() + static_cast<int>(left), whole.top() + static_cast<int>(top));
  // The position of a window is that of its frame, once the window manager has put one round it.
  window->move(
      inside(centred, window->size().grownBy(frameMargins(window)), screen->availableGeometry()));
}

void fitOnScreen(QWidget* window) {
  if (!window) return;
  if (QLayout* layout = window->layout()) layout->activate();
  const QSize room = roomOnScreen(window);
  const QSize design = window->sizeHint().expandedTo(window->minimumSize());
  if (room.isValid() && (design.width() > room.width() || design.height() > room.height()) &&
      !scrollsContent(window))
    scrollContent(window, room);
  centerOnScreen(window);
  if (!window->findChild<QObject*>(QStringLiteral("screenKeeper"), Qt::FindDirectChildrenOnly))
    new ScreenKeeper(window);
}

void fitTextOnScreen(QWidget* dialog, QWidget* text) {
  if (!dialog || !text || !dialog->layout()) return;
  const QSize room = roomOnScreen(dialog);
  const QSize size = dialog->size();
  if (!room.isValid() || (size.width() <= room.width() && size.height() <= room.height())) return;
  QLayout* layout = dialog->layout();
  text->setFixedSize(text->size());
  auto* area = new FittingScrollArea(dialog);
  delete layout->replaceWidget(text, area);
  area->setWidget(text);
  // A control added to a dialog on the screen shows only when told to.
  area->show();
  layout->activate();
  const QSize besides = dialog->minimumSizeHint() - area->sizeHint();
  area->setRoom(room - besides);
  layout->activate();
  dialog->setFixedSize(dialog->minimumSizeHint().boundedTo(room));
  centerOnScreen(dialog);
}

}  // namespace ui
