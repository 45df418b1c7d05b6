# The kinds of target that the graphical programs add to those of Targets.cmake.

find_package(Qt5 5.15 REQUIRED COMPONENTS Widgets Concurrent Svg Test LinguistTools Xml)

# ov_qt_resources(<target> [ROOT] FILES <file>...)
# Compiles .qrc files, or with ROOT plain files that appear as ":/<file name>", into every program that links
# `target`. They bypass the static library, from which the linker would drop them.
function(ov_qt_resources target)
    cmake_parse_arguments(ARG "ROOT" "" "FILES" ${ARGN})
    set(name ${target}_resources)
    if(NOT ARG_FILES)
        return()
    elseif(ARG_ROOT)
        set(name ${target}_root_resources)
        list(TRANSFORM ARG_FILES REPLACE "^.*/([^/]+)$" "<file alias=\"\\1\">\\0</file>")
        list(JOIN ARG_FILES "" entries)
        file(CONFIGURE OUTPUT ${name}.qrc CONTENT "<RCC><qresource>${entries}</qresource></RCC>\n")
        set(ARG_FILES "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
    endif()
    qt5_add_resources(sources ${ARG_FILES})
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${target} INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()

# ov_automoc(<target>)
# Qt's meta-objects for the target's classes. Their generation runs again only when a header it has read changes, not
# when a pull adds one to the folder: when the target's list of files changes, its stamp goes, or the new class's
# meta-object would be missing until a clean build.
function(ov_automoc target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    get_target_property(files ${target} SOURCES)
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_files.txt")
    set(known "")
    if(EXISTS "${list_file}")
        file(READ "${list_file}" known)
    endif()
    if(NOT known STREQUAL "${files}")
        file(WRITE "${list_file}" "${files}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()

# ov_qt_library(<name> ...)
# An ov_library with Qt's meta-objects, the folder's *.qrc, and the catalogues translations/<program>_<language>.ts.
function(ov_qt_library name)
    ov_library(${name} ${ARGN})
    ov_automoc(${name})

    file(GLOB resources CONFIGURE_DEPENDS *.qrc)
    ov_qt_resources(${name} FILES ${resources})

    file(GLOB catalogues CONFIGURE_DEPENDS translations/*.ts)
    qt5_add_translation(compiled ${catalogues} OPTIONS -silent)
    ov_qt_resources(${name} ROOT FILES ${compiled})
endfunction()

# ov_qt_tests(<name> ...)
# An ov_tests program that runs inside the product's application object, without a display and with settings of its
# own. Its tests drive widgets with QTest and tests/support/qt/widgets.h.
function(ov_qt_tests name)
    ov_tests(${name} OWN_MAIN ${ARGN} ov_qt_test_support)
endfunction()

# ov_desktop_entry(<program> <icon.svg>)
# Puts the folder's <program>.desktop and the icon into the product's share folder, for scripts/install. The entry
# says "Exec=<program>" and "Icon=<program>".
function(ov_desktop_entry program icon)
    configure_file(${program}.desktop "${OV_PRODUCT_DIR}/share/applications/${program}.desktop" COPYONLY)
    configure_file(${icon} "${OV_PRODUCT_DIR}/share/icons/hicolor/scalable/apps/${program}.svg" COPYONLY)
endfunction()
