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

# ov_qt_library(<name> ...)
# An ov_library with Qt's meta-objects, the folder's *.qrc, and the catalogues translations/<program>_<language>.ts.
function(ov_qt_library name)
    ov_library(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)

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
