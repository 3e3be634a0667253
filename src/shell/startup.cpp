#include "shell/startup.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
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
    "Exit status: 0, or 1 when no graphical display can be opened.\n";

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QList<HeldMessage> heldMessages;
QtMessageHandler handlerBefore = nullptr;

QByteArray noDisplayLine() {
  QByteArray where = qgetenv("DISPLAY");
  where = where.isEmpty() ? QByteArrayLiteral("(DISPLAY is not set)")
                          : QByteArrayLiteral("at DISPLAY=") + where;
  return "zumbo: no graphical display was found " + where +
         "; start zumbo from a desktop session, or set DISPLAY to a running X display, e.g. "
         "DISPLAY=:0 zumbo\n";
}

void holdOrStop(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(noDisplayLine().constData(), stderr);
    std::_Exit(EXIT_FAILURE);
  }
  heldMessages.append({type, QByteArray(context.category), text});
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

void watchDisplayOpening() {
  handlerBefore = qInstallMessageHandler(holdOrStop);
}

void displayOpened() {
  qInstallMessageHandler(handlerBefore);
  for (const HeldMessage& message : std::as_const(heldMessages)) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  heldMessages.clear();
}

}  // namespace shell
