# Families of pictures that differ only in colour or size are drawn once, as a template.
#
#   Art/balls/3.svg.in       gives the picture balls/3/<NAME> for each row of Art/balls/variants.csv,
#                            with @COLUMN@ filled in. Without that table it gives balls/3.
#   Art/x/@NAME@/0.svg.in    gives x/<NAME>/0 for each row of the table beside it.
#   <include href="x/y"/>    in a template stands for the text of the file Art/x/y.

function(read_art_source path result)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ASSET_SOURCE}/${path})
    file(READ ${ASSET_SOURCE}/${path} text)
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Writes `drawing` under `folder` from `template`, with the caller's variables filled in.
function(write_art_variant template folder drawing)
    read_art_source(${template} text)
    string(CONFIGURE "${text}" text @ONLY)
    while(text MATCHES "<include href=\"([^\"]+)\"/>")
        set(directive "${CMAKE_MATCH_0}")
        read_art_source(Art/${CMAKE_MATCH_1} included)
        string(CONFIGURE "${included}" included @ONLY)
        string(REPLACE "${directive}" "${included}" text "${text}")
    endwhile()
    file(CONFIGURE OUTPUT ${folder}/${drawing} CONTENT "${text}" @ONLY)
endfunction()

# Writes every drawing of `template` under `folder`, and lists their relative paths in `result`.
function(expand_art_template template folder result)
    string(REGEX REPLACE "\\.svg\\.in$" "" stem ${template})
    cmake_path(REPLACE_FILENAME template variants.csv OUTPUT_VARIABLE table)
    if(NOT EXISTS ${ASSET_SOURCE}/${table})
        write_art_variant(${template} ${folder} ${stem}.svg)
        set(${result} ${stem}.svg PARENT_SCOPE)
        return()
    endif()

    read_art_source(${table} rows)
    string(REGEX MATCHALL "[^\n]+" rows "${rows}")
    list(POP_FRONT rows columns)
    string(REPLACE "," ";" columns "${columns}")
    if(NOT stem MATCHES "@NAME@")
        string(APPEND stem "/@NAME@")
    endif()
    set(drawings)
    foreach(row ${rows})
        string(REPLACE "," ";" cells "${row}")
        foreach(column cell IN ZIP_LISTS columns cells)
            set(${column} "${cell}")
        endforeach()
        string(CONFIGURE "${stem}.svg" drawing @ONLY)
        write_art_variant(${template} ${folder} ${drawing})
        list(APPEND drawings ${drawing})
    endforeach()
    set(${result} ${drawings} PARENT_SCOPE)
endfunction()
