#include "shell/backgroundwindow.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <cstdint>

#include "ui/windows.h"

namespace shell {

namespace {

// The one X call needed: set a window's background pixel. The program links no X library; the
// platform plugin has loaded libxcb already, so its function is looked up at run time.
struct XcbCookie {
  unsigned int sequence;
};
using ChangeWindowAttributes = XcbCookie (*)(xcb_connection_t*, std::uint32_t window,
                                             std::uint32_t valueMask, const void* values);
constexpr std::uint32_t backgroundPixelMask = 2;  // XCB_CW_BACK_PIXEL

struct XServer {
  xcb_connection_t* connection = nullptr;
  ChangeWindowAttributes changeWindowAttributes = nullptr;
};

// The X connection, when the program runs on X11 with a true-colour screen of 24 or 32 bits, whose
// pixel values are the colour's RGB bits.
XServer findXServer() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || (screen->depth() != 24 && screen->depth() != 32)) return {};
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return {};
  const auto change = reinterpret_cast<ChangeWindowAttributes>(
      QLibrary::resolve(QStringLiteral("xcb"), 1, "xcb_change_window_attributes"));
  if (!change) return {};
  return {x11->connection(), change};
}

const XServer& xServer() {
  static const XServer server = findXServer();
  return server;
}

}  // namespace

BackgroundWindow::BackgroundWindow() : paintedByServer(xServer().connection != nullptr) {
  setWindowTitle(QStringLiteral("   Z U M B Ó  !"));
  QPalette light = palette();
  light.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(light);
  setAutoFillBackground(true);
  if (paintedByServer) {
    // No back buffer: nothing of the window is painted by Qt on screen.
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  setWindowState(Qt::WindowMaximized);
}

QPaintEngine* BackgroundWindow::paintEngine() const {
  return paintedByServer ? nullptr : QWidget::paintEngine();
}

void BackgroundWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!paintedByServer) return;
  // The native window exists now and is mapped right after this event, so the server fills it.
  const XServer& server = xServer();
  const std::uint32_t pixel = palette().color(QPalette::Window).rgb();
  server.changeWindowAttributes(server.connection, static_cast<std::uint32_t>(winId()),
                                backgroundPixelMask, &pixel);
}

void BackgroundWindow::paintEvent(QPaintEvent* event) {
  // Painted into a picture (grab, render), the window draws its colour like any other.
  QPoint offset;
  if (paintedByServer && redirected(&offset)) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
  }
}

void registerBackgroundWindow() {
  ui::Windows::define(QStringLiteral("background"), [] { return new BackgroundWindow; });
}

}  // namespace shell
