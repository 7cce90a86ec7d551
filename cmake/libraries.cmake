find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 openal freetype2 fribidi stb)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# The decoders for pictures from the network, which are made for hostile input.
pkg_check_modules(PICTURES REQUIRED IMPORTED_TARGET spng libjpeg)
find_package(Threads REQUIRED)
# Only its headers: the engine loads the library when the first request is sent.
pkg_check_modules(CURL REQUIRED libcurl)

# What only the engine may use.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM PkgConfig::PICTURES box2d::box2d Threads::Threads
                                                    ${CMAKE_DL_LIBS})
target_include_directories(platform_libraries INTERFACE ${CURL_INCLUDE_DIRS})
