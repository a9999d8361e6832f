# Generates a header for each component of resources/UI, and adds each package's binder to the target it names.

mirvel_program(mirvel-uigen FOLDERS tools/uigen USES pugixml::pugixml)

block()
    set(source ${PROJECT_SOURCE_DIR}/resources/UI)
    set(generated ${PROJECT_BINARY_DIR}/generated/UI)
    file(GLOB_RECURSE designs CONFIGURE_DEPENDS ${source}/*.xml)

    foreach(design ${designs})
        file(RELATIVE_PATH relative ${source} ${design})
        string(REGEX MATCH "^[^/]+" package ${relative})
        cmake_path(GET design STEM item)
        if(relative MATCHES "/package\\.xml$")
            file(READ ${design} description)
            string(REGEX MATCH "target=\"([a-z_]+)\"" found "${description}")
            set(binder ${generated}/${package}/${package}Binder)
            target_sources(${CMAKE_MATCH_1} PRIVATE ${binder}.cpp)
            list(APPEND outputs ${binder}.h ${binder}.cpp)
        else()
            list(APPEND outputs ${generated}/${package}/${item}.h)
        endif()
    endforeach()

    add_custom_command(OUTPUT ${generated}.stamp BYPRODUCTS ${outputs} DEPENDS mirvel-uigen ${designs}
        COMMAND mirvel-uigen ${source} ${generated}
        COMMAND ${CMAKE_COMMAND} -E touch ${generated}.stamp
        COMMENT "Generating the UI classes")
    add_custom_target(ui_classes DEPENDS ${generated}.stamp)
    foreach(target framework platform shell teaser devtools app ${FAMILIES})
        add_dependencies(${target} ui_classes)
    endforeach()
endblock()
