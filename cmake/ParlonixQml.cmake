# Ahead-of-time compilation of the QML files into C++ (qmlcachegen). Off, the files load from
# the modules' resources and compile when first used: the same screens, a shorter build (a debug
# build on a two-core machine spent more step time on the generated C++ than on all our own C++).
# The release build keeps it (start-up is faster with the screens compiled); the debug and
# sanitizer presets turn it off.
option(PARLONIX_QML_CACHEGEN "Compile the QML files ahead of time" ON)

# One QML module per screen family. Each is a small shared library whose QML files import the
# C++ types of the App library through Parlonix.Core; the engine loads it by import.
function(parlonix_qml_module target uri)
    cmake_parse_arguments(ARG "" "" "QML_FILES;RESOURCES;SOURCES;IMPORTS;DEPENDENCIES" ${ARGN})
    qt_add_library(${target} SHARED)
    set(singletons)
    foreach(file IN LISTS ARG_QML_FILES)
        get_filename_component(name ${file} NAME_WE)
        if(name MATCHES "^(Theme|Tr)$")
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    set(cachegen)
    if(NOT PARLONIX_QML_CACHEGEN)
        set(cachegen NO_CACHEGEN)
    endif()
    qt_add_qml_module(${target}
        URI ${uri}
        ${cachegen}
        VERSION 1.0
        RESOURCE_PREFIX /
        QML_FILES ${ARG_QML_FILES}
        RESOURCES ${ARG_RESOURCES}
        SOURCES ${ARG_SOURCES}
        IMPORTS Parlonix.Core ${ARG_IMPORTS}
        DEPENDENCIES ${ARG_DEPENDENCIES}
    )
    target_link_libraries(${target} PRIVATE App Qt6::Quick)
    set_property(GLOBAL APPEND PROPERTY PARLONIX_QML_TARGETS ${target} ${target}plugin)
    # Installed beside the program's other QML modules: the library, its plug-in and its qmldir
    # (the QML files themselves are resources of the library).
    string(REPLACE "." "/" module_dir "${uri}")
    install(TARGETS ${target} LIBRARY DESTINATION ${PARLONIX_INSTALL_LIBDIR})
    # Qt gives a plug-in a run path that expects lib/ beside qml/; ours sit three folders down
    # from the libraries.
    set_target_properties(${target}plugin PROPERTIES INSTALL_RPATH "$ORIGIN/../../..")
    install(TARGETS ${target}plugin LIBRARY DESTINATION ${PARLONIX_INSTALL_LIBDIR}/qml/${module_dir})
    install(FILES ${CMAKE_BINARY_DIR}/qml/${module_dir}/qmldir
        DESTINATION ${PARLONIX_INSTALL_LIBDIR}/qml/${module_dir})
    install(DIRECTORY ${CMAKE_BINARY_DIR}/qml/${module_dir}/
        DESTINATION ${PARLONIX_INSTALL_LIBDIR}/qml/${module_dir} FILES_MATCHING PATTERN "*.qmltypes")
endfunction()

# Makes a program depend on every QML module, so building it builds the screens it loads.
function(parlonix_depends_on_qml target)
    get_property(mods GLOBAL PROPERTY PARLONIX_QML_TARGETS)
    if(mods)
        add_dependencies(${target} ${mods} Appplugin)
    endif()
endfunction()
