# The page around the web build's canvas (web/): the HTML shell emscripten
# fills in, and the files served beside the game's index.js/.wasm/.data.
#
#   include(web/web_page.cmake)
#   salon_web_page(salon ${CMAKE_BINARY_DIR})   # the executable linked to OUTDIR/index.html
#
# SALON_ROOT is the repository's root.
# The icons are rasterised from the desktop icon's SVG, as the native ones are.
function(salon_web_page target out)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  set(web ${SALON_ROOT}/web)
  set(icon_svg ${SALON_ROOT}/content/art/app/icon.svg)
  target_link_options(${target} PRIVATE "--shell-file=${web}/shell.html")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/shell.html)

  set(page_files ${web}/page.js ${web}/page.css ${web}/sw.js ${web}/manifest.webmanifest)
  set(icons)
  foreach(size IN ITEMS 192 512)
    set(icon ${CMAKE_CURRENT_BINARY_DIR}/web-icons/icon-${size}.png)
    add_custom_command(OUTPUT ${icon}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/web-icons
                       COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${icon_svg}
                       DEPENDS ${icon_svg} VERBATIM)
    list(APPEND icons ${icon})
  endforeach()
  add_custom_target(${target}-page ALL
                    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${icons} ${out}
                    DEPENDS ${page_files} ${icons} ${target} VERBATIM)
endfunction()
