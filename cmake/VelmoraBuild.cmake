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

# ---- moc ----
# Qt's moc (CMAKE_AUTOMOC) is left on only for the targets with a Qt object
# of their own: a file that says Q_OBJECT, Q_GADGET or Q_NAMESPACE. For any
# other target its step would still read every file and hand the compiler a
# file of moc output that holds nothing: two steps more for each test
# executable. The files are read when CMake configures (`make build` always
# does): after writing the first Q_OBJECT into a target that had none,
# configure again.
function(velmora_moc_si_hace_falta target)
  get_target_property(fuentes ${target} SOURCES)
  get_target_property(carpeta ${target} SOURCE_DIR)
  foreach(f ${fuentes})
    if(NOT IS_ABSOLUTE "${f}")
      set(f ${carpeta}/${f})
    endif()
    if(f MATCHES "\\.(cpp|h)$" AND EXISTS "${f}")
      file(STRINGS "${f}" qt REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
      if(qt)
        return()
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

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

# ---- Unity builds ----
# Most of a file's compile time is spent parsing the headers it includes (Qt
# Widgets, Qt Test, GoogleTest and the standard library: about 190,000 lines
# for a window test), not its own code. A unity build compiles the files of
# one folder together, a few at a time, so that those headers are parsed once
# per batch instead of once per file.
#
# CMake's own UNITY_BUILD writes each file's absolute path into the batch;
# the compiler cache hashes that text, so a clone in another folder would
# never be served from it. The batches written here name each file relative
# to an include folder the target already has (<base>), as the program's own
# #include lines do, and are only rewritten when the list of files changes.
#
# The files of a batch share one translation unit: two files of the same
# folder must not define the same name in an anonymous namespace (or a
# `static` one), nor leave a macro or a `using namespace` behind that
# another file trips on. -DVELMORA_UNITY=OFF compiles every file alone.
option(VELMORA_UNITY "Compile the files of a folder together, a few at a time" ON)

# velmora_unity(<target> [ACROSS] BASE <folder> BATCH <n> SOURCES <files...> [APART <files...>])
# The .cpp files among SOURCES (already sources of <target>) are compiled in
# batches of at most <n> files from the same folder, each named in its batch
# relative to BASE; with ACROSS, from any folder of the target (for files
# that keep their helpers inside a namespace of their folder's own). The
# files named in APART (relative to BASE; a name ending in / stands for
# every file of that folder) are compiled alone.
function(velmora_unity target)
  cmake_parse_arguments(PARSE_ARGV 1 U "ACROSS" "BASE;BATCH" "SOURCES;APART")
  set(cpps ${U_SOURCES})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT VELMORA_UNITY OR NOT cpps)
    return()
  endif()
  list(SORT cpps)
  set(dirs "")
  set(batched "")
  foreach(f ${cpps})
    file(RELATIVE_PATH rel ${U_BASE} ${f})
    get_filename_component(dir ${rel} DIRECTORY)
    if(rel IN_LIST U_APART OR "${dir}/" IN_LIST U_APART)
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "d_${dir}" key)
    if(U_ACROSS)
      set(key d_all)
    endif()
    list(APPEND dirs ${key})
    list(APPEND files_${key} ${rel})
    list(APPEND batched ${f})
  endforeach()
  if(NOT batched)
    return()
  endif()
  list(REMOVE_DUPLICATES dirs)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity)
  set(batches "")
  foreach(key ${dirs})
    # A folder of one file is compiled as it is.
    list(LENGTH files_${key} count)
    if(count EQUAL 1)
      list(REMOVE_ITEM batched ${U_BASE}/${files_${key}})
      continue()
    endif()
    # Batches of even size: 9 files with BATCH 8 make two of 5 and 4.
    math(EXPR parts "(${count} + ${U_BATCH} - 1) / ${U_BATCH}")
    math(EXPR per "(${count} + ${parts} - 1) / ${parts}")
    set(n 0)
    set(part 0)
    set(text "")
    foreach(rel ${files_${key}})
      string(APPEND text "#include \"${rel}\"\n")
      math(EXPR n "${n} + 1")
      math(EXPR count "${count} - 1")
      math(EXPR full "${n} % ${per}")
      if(full EQUAL 0 OR count EQUAL 0)
        set(name ${out}/${key}_${part}.cpp)
        math(EXPR part "${part} + 1")
        # file(CONFIGURE) leaves an unchanged batch alone: nothing rebuilds
        # when CMake runs again.
        file(CONFIGURE OUTPUT ${name} CONTENT "${text}" @ONLY)
        list(APPEND batches ${name})
        set(text "")
      endif()
    endforeach()
  endforeach()
  if(NOT batches)
    return()
  endif()
  set_source_files_properties(${batched} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  # GCC warns of a class whose base lives in an anonymous namespace when
  # the class is written outside the file being compiled (it would be one
  # type under two names if a header did that); in a batch every file is
  # such an outside file. Compiled alone, the same files are still checked.
  set_source_files_properties(${batches} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON
    COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  target_sources(${target} PRIVATE ${batches})
endfunction()
