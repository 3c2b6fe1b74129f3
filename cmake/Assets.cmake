# The programs look for their assets in share/vialmix, beside themselves or one folder up. The build
# links the committed assets into that folder and renders and packs the pictures there.
set(ASSET_SOURCE ${PROJECT_SOURCE_DIR}/Assets)
set(ASSET_FOLDER ${PROJECT_BINARY_DIR}/share/vialmix)

file(MAKE_DIRECTORY ${ASSET_FOLDER})
foreach(entry Resources Sounds settings.json)
    file(CREATE_LINK ${ASSET_SOURCE}/${entry} ${ASSET_FOLDER}/${entry} SYMBOLIC)
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/ArtTemplates.cmake)

# Renders and packs each of the drawings, given relative to `folder`, and adds it to `pictures`.
function(render_drawings folder)
    foreach(drawing ${ARGN})
        cmake_path(REPLACE_EXTENSION drawing png OUTPUT_VARIABLE picture)
        add_custom_command(
            OUTPUT ${ASSET_FOLDER}/${picture}
            COMMAND ${RSVG_CONVERT} --output ${ASSET_FOLDER}/${picture} ${folder}/${drawing}
            DEPENDS ${folder}/${drawing}
            COMMENT "Rendering ${drawing}")
        cmake_path(REPLACE_EXTENSION drawing pic OUTPUT_VARIABLE packed)
        add_custom_command(
            OUTPUT ${ASSET_FOLDER}/${packed}
            COMMAND vialmix-pack ${ASSET_FOLDER}/${picture} ${ASSET_FOLDER}/${packed}
            DEPENDS vialmix-pack ${ASSET_FOLDER}/${picture}
            COMMENT "Packing ${picture}")
        list(APPEND pictures ${ASSET_FOLDER}/${packed})
    endforeach()
    set(pictures ${pictures} PARENT_SCOPE)
endfunction()

set(pictures)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/Art/*.svg)
render_drawings(${ASSET_SOURCE} ${drawings})
file(GLOB_RECURSE templates CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/Art/*.svg.in)
foreach(template ${templates})
    expand_art_template(${template} ${PROJECT_BINARY_DIR}/drawings drawings)
    render_drawings(${PROJECT_BINARY_DIR}/drawings ${drawings})
endforeach()
add_custom_target(art DEPENDS ${pictures})
