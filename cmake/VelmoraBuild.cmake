# How much work a build does: the compiler cache, a faster linker and
# precompiled headers. None of them changes what is compiled or tested.

# Precompiled headers are off by default: each compile then maps a header
# image of 130 to 220 MB, and the compiler cache hashes it for every file;
# measured on a whole CI run, that cost more system time than it saved in
# parsing. Turn them on where a machine maps files cheaply.
option(VELMORA_PCH "Precompile the headers nearly every file includes" OFF)

# ---- Compiler cache ----
# ccache, when installed and no other launcher was chosen. Paths inside the
# source tree are hashed relative to the build folder, and the debug
# information and __FILE__ name them relative to the source tree, so that a
# fresh clone in another folder (as CI makes) is served from what earlier
# builds on the same machine compiled. Depend mode takes the headers a file read
# from the compiler's own dependency file instead of running the
# preprocessor a second time. Precompiled headers are only cached with the
# first two sloppiness items; the file times are left out because generated
# sources (moc's, the precompiled header) are written just before they are
# compiled.
find_program(VELMORA_CCACHE ccache)
find_program(VELMORA_ENV env)
if(VELMORA_CCACHE AND VELMORA_ENV AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${VELMORA_ENV} "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${VELMORA_CCACHE})
  add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.")
  if(VELMORA_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Should the cache fall back to running the preprocessor, the output
    # names the precompiled header instead of expanding it.
    add_compile_options(-fpch-preprocess)
  endif()
endif()

# ---- Linker ----
# lld, when installed and the compiler can use it: the binutils linker
# spends about three times the CPU time on the same link.
if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-fuse-ld=" AND NOT CMAKE_SHARED_LINKER_FLAGS MATCHES "-fuse-ld=")
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" VELMORA_LD_LLD)
  if(VELMORA_LD_LLD)
    add_link_options("-fuse-ld=lld")
  endif()
endif()

# ---- Precompiled headers ----
# The headers that nearly every file of a kind of target reads, directly or
# through the program's own headers. A target that only uses Qt Core takes
# CORE; one with windows takes WIDGETS; the test executables share the one
# that velmora_test_support builds (TESTS). Every header is one the target
# may include anyway: with VELMORA_PCH=OFF each file must still include what
# it uses.
set(VELMORA_PCH_CORE
  <QDir> <QFile> <QFileInfo> <QList> <QObject> <QPointer> <QString> <QStringList> <QVariant>
  <algorithm> <array> <cmath> <functional> <initializer_list> <map> <memory> <optional> <vector>)
set(VELMORA_PCH_WIDGETS ${VELMORA_PCH_CORE}
  <QAction> <QApplication> <QCloseEvent> <QColor> <QDialog> <QEvent> <QLabel> <QLineEdit> <QMainWindow>
  <QMdiArea> <QMdiSubWindow> <QMenu> <QPainter> <QPainterPath> <QPlainTextEdit> <QPushButton> <QWidget>)
set(VELMORA_PCH_TESTS ${VELMORA_PCH_WIDGETS}
  <gtest/gtest.h> <QTemporaryDir> <QTest> <limits> <random> <string>)

# velmora_precompile_headers(<target> CORE|WIDGETS|TESTS)
# velmora_precompile_headers(<target> REUSE_FROM <other target>)
function(velmora_precompile_headers target kind)
  if(NOT VELMORA_PCH)
    return()
  endif()
  if(kind STREQUAL "REUSE_FROM")
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
  elseif(DEFINED VELMORA_PCH_${kind})
    target_precompile_headers(${target} PRIVATE ${VELMORA_PCH_${kind}})
  else()
    message(FATAL_ERROR "velmora_precompile_headers: unknown set '${kind}'")
  endif()
endfunction()
