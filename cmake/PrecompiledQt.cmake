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
# Each kind's headers are made by a target of their own (zumbo_qtheaders_<kind>, an empty source
# file), since a macro that the maker defines and a user does not (ZUMBO_BINARY, say) makes GCC
# refuse the headers. A target put in the wrong kind does not build with -Werror (-Winvalid-pch),
# instead of quietly compiling slower.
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

set(zumbo_qt_modules_core Qt6::Core)
set(zumbo_qt_modules_widgets Qt6::Widgets)
set(zumbo_qt_modules_core-test Qt6::Core Qt6::Test)
set(zumbo_qt_modules_widgets-test Qt6::Widgets Qt6::Test)
set(zumbo_qt_modules_gui-test Qt6::Gui Qt6::Test)

# A build folder of few files (the package, the program alone, the ThreadSanitizer build) compiles
# faster without them: making them takes longer than they save there.
option(ZUMBO_PRECOMPILED_HEADERS "Precompile the Qt headers" ON)

# Gives target the precompiled Qt headers of its kind, made once per build tree.
function(zumbo_precompile_qt target kind)
  if(NOT DEFINED zumbo_qt_modules_${kind})
    message(FATAL_ERROR "zumbo_precompile_qt: no kind of target called ${kind}")
  endif()
  if(NOT ZUMBO_PRECOMPILED_HEADERS)
    return()
  endif()
  set(maker zumbo_qtheaders_${kind})
  if(NOT TARGET ${maker})
    set(source ${CMAKE_BINARY_DIR}/qtheaders/${kind}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled Qt headers of the kind ${kind}.\n")
    add_library(${maker} OBJECT ${source})
    set_target_properties(${maker} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_link_libraries(${maker} PRIVATE ${zumbo_qt_modules_${kind}})
    target_precompile_headers(${maker} PRIVATE ${zumbo_pch_${kind}})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${maker})
  # A program's moc file is empty (its one source declares nothing for moc; the test programs
  # have none), and GCC takes up to two seconds of processor time just to load the precompiled
  # headers of the larger kinds: so that file is compiled without them.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
