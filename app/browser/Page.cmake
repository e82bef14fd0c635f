# The browser build is a page: stuntcar.html with its .js, .wasm and .data (the content folder and the
# fonts, at the paths the game reads them from on the desktop).
set(page_dir ${CMAKE_CURRENT_LIST_DIR})
file(GLOB_RECURSE page_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(page_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(page_font_options)
foreach(font IN LISTS page_fonts)
    # SHELL: keeps each pair together; CMake would otherwise merge the repeated flag.
    list(APPEND page_font_options "SHELL:--preload-file ${font}@${font}")
endforeach()
set_target_properties(stuntcar PROPERTIES SUFFIX ".html")
target_link_options(stuntcar PRIVATE
    --shell-file ${page_dir}/shell.html
    --pre-js ${page_dir}/page.js
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    ${page_font_options}
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -sFORCE_FILESYSTEM=1
    -sMINIFY_HTML=0)
set_property(TARGET stuntcar APPEND PROPERTY LINK_DEPENDS
    ${page_dir}/shell.html ${page_dir}/page.js ${page_content} ${page_fonts})
