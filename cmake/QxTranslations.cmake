# qx_translation_resource(<out-var> <resource-name> <target> <ts-file>...)
# Compiles the .ts files into .qm files and those into a resource named
# <resource-name> (Q_INIT_RESOURCE(<resource-name>)), each at ":/<name>.qm";
# <out-var> receives the generated sources, <target> builds the .qm files.
function(qx_translation_resource out_var resource_name target)
    qt5_add_translation(qm_files ${ARGN})
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${resource_name}.qrc)
    set(qrc_body "<RCC>\n  <qresource prefix=\"/\">\n")
    foreach(qm ${qm_files})
        get_filename_component(qm_name ${qm} NAME)
        string(APPEND qrc_body "    <file alias=\"${qm_name}\">${qm}</file>\n")
    endforeach()
    string(APPEND qrc_body "  </qresource>\n</RCC>\n")
    # Written while configuring, not at generate time, so that rcc learns the
    # .qm files it packs and runs again whenever a translation changes. Left
    # alone when its content is the same: a newer file would make every
    # target that packs it build again after each configure.
    file(CONFIGURE OUTPUT ${qrc} CONTENT "${qrc_body}" @ONLY)
    set_source_files_properties(${qrc} PROPERTIES SKIP_AUTORCC ON)
    qt5_add_resources(rcc_sources ${qrc} OPTIONS -name ${resource_name})
    add_custom_target(${target} DEPENDS ${qm_files})
    set(${out_var} ${rcc_sources} PARENT_SCOPE)
endfunction()
