# The programs look for their assets in share/vialmix, beside themselves or one folder up. The build
# links the committed assets into that folder and renders the pictures there.
set(ASSET_SOURCE ${PROJECT_SOURCE_DIR}/Assets)
set(ASSET_FOLDER ${PROJECT_BINARY_DIR}/share/vialmix)

file(MAKE_DIRECTORY ${ASSET_FOLDER})
foreach(entry Resources Sounds settings.json)
    file(CREATE_LINK ${ASSET_SOURCE}/${entry} ${ASSET_FOLDER}/${entry} SYMBOLIC)
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/Art/*.svg)
set(pictures)
foreach(drawing ${drawings})
    cmake_path(REPLACE_EXTENSION drawing png OUTPUT_VARIABLE picture)
    add_custom_command(
        OUTPUT ${ASSET_FOLDER}/${picture}
        COMMAND ${RSVG_CONVERT} --output ${ASSET_FOLDER}/${picture} ${ASSET_SOURCE}/${drawing}
        DEPENDS ${ASSET_SOURCE}/${drawing}
        COMMENT "Rendering ${drawing}")
    list(APPEND pictures ${ASSET_FOLDER}/${picture})
endforeach()
add_custom_target(art DEPENDS ${pictures})
