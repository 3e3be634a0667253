# Precompiled Qt headers. Reading Qt's headers is most of the work of compiling a file here, so a
# build tree reads them once for each kind of target and every target of that kind reuses the
# result (REUSE_FROM). GCC takes a precompiled header only when the macros it was made with are
# the same, and the QT_<module>_LIB macros decide what Qt's headers declare (Qt Test's main
# function, for one), so the kinds follow the Qt modules a target compiles with:
#   core          Qt Core only: the key map and the speech
#   widgets       Qt Widgets: the libraries with windows and the programs over them
#   core-test     Qt Core and Qt Test: the tests of the key map and the speech
#   widgets-test  Qt Widgets and Qt Test: the test support and the tests of the windows
#   gui-test      Qt Gui and Qt Test without widgets: the desktop tests
# A target put in the wrong kind does not build with -Werror (-Winvalid-pch), instead of quietly
# compiling slower.
set(zumbo_pch_core
  <algorithm> <array> <functional> <memory> <optional> <vector>
  <QByteArray> <QHash> <QList> <QObject> <QString> <QStringList>)
set(zumbo_pch_widgets ${zumbo_pch_core}
  <QAbstractButton> <QAction> <QApplication> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit>
  <QMenu> <QMenuBar> <QMessageBox> <QMouseEvent> <QPainter> <QPlainTextEdit> <QPointer>
  <QPushButton> <QTextEdit> <QTimer> <QVBoxLayout> <QWidget>)
set(zumbo_pch_core-test ${zumbo_pch_core} <QTest>)
set(zumbo_pch_widgets-test ${zumbo_pch_widgets} <QSignalSpy> <QTest> <QtTest>)
set(zumbo_pch_gui-test ${zumbo_pch_core} <QGuiApplication> <QProcess> <QTest>)

# Gives target the precompiled headers of its kind: the first target of a kind makes them, the
# others reuse them.
function(zumbo_precompile_qt target kind)
  if(NOT DEFINED zumbo_pch_${kind})
    message(FATAL_ERROR "zumbo_precompile_qt: no kind of target called ${kind}")
  endif()
  get_property(maker GLOBAL PROPERTY zumbo_pch_maker_${kind})
  if(maker)
    target_precompile_headers(${target} REUSE_FROM ${maker})
  else()
    target_precompile_headers(${target} PRIVATE ${zumbo_pch_${kind}})
    set_property(GLOBAL PROPERTY zumbo_pch_maker_${kind} ${target})
  endif()
endfunction()
