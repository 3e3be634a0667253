#include "shell/startup.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace shell {

namespace {

constexpr const char* usage =
    "Usage: zumbo [--help | --version]\n"
    "A drill program for learners of Hungarian: the possessive suffixes of nouns\n"
    "(lesson \"12. lecke\"). Start it from a desktop session; it needs a graphical\n"
    "display (DISPLAY) and reads no files. The key map is in zumbo(1).\n"
    "Exit status: 0, or 1 when the graphical display cannot be opened.\n";

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// The messages held back while the display is opened: the message handler is a plain function.
QList<HeldMessage>& heldMessages() {
  static QList<HeldMessage> messages;
  return messages;
}

QtMessageHandler handlerBefore = nullptr;

QByteArray noDisplayLine() {
  QByteArray where = qgetenv("DISPLAY");
  where = where.isEmpty() ? QByteArrayLiteral("(DISPLAY is not set)")
                          : QByteArrayLiteral("at DISPLAY=") + where;
  return "zumbo: no graphical display was found " + where +
         "; start zumbo from a desktop session, or set DISPLAY to a running X display, e.g. "
         "DISPLAY=:0 zumbo\n";
}

// The X platform plugin says so when it cannot reach an X server.
bool saysNoDisplay(const HeldMessage& message) {
  return message.category == "qt.qpa.xcb" &&
         message.text.startsWith(QLatin1String("could not connect to display"));
}

void write(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::fputs(qPrintable(qFormatLogMessage(type, context, text) + u'\n'), stderr);
}

// The toolkit ends the program when no platform plugin can open the display. Without an X server
// the learner gets one line of advice; any other cause (a missing or broken plugin, say) is
// explained by the toolkit's own messages. Either way the exit status is 1 and there is no abort.
void holdOrStop(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    heldMessages().append({type, QByteArray(context.category), text});
    return;
  }
  if (std::any_of(heldMessages().cbegin(), heldMessages().cend(), saysNoDisplay)) {
    std::fputs(noDisplayLine().constData(), stderr);
  } else {
    for (const HeldMessage& held : std::as_const(heldMessages()))
      write(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()),
            held.text);
    write(type, context, text);
  }
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::optional<int> answerInfoOption(int argc, char* argv[], const char* version) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("zumbo %s\n", version);
      return EXIT_SUCCESS;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(usage, stdout);
      return EXIT_SUCCESS;
    }
  }
  return std::nullopt;
}

void preferX11(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
    return;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return;
  qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                 ? QByteArrayLiteral("xcb")
                                 : QByteArrayLiteral("xcb;wayland"));
}

void watchDisplayOpening() {
  handlerBefore = qInstallMessageHandler(holdOrStop);
}

void displayOpened() {
  qInstallMessageHandler(handlerBefore);
  for (const HeldMessage& message : std::as_const(heldMessages())) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  heldMessages().clear();
}

}  // namespace shell
