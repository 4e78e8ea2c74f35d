# Build-time configuration. Nothing here is read from a file or the environment at run time
# (except the development overrides, which release builds compile out).
set(PARLONIX_SERVICE_ORIGIN "http://127.0.0.1:8780" CACHE STRING
    "Origin of the transcription service (scheme://host[:port]); the WebSocket scheme follows it")
set(PARLONIX_IDP_ORIGIN "http://127.0.0.1:8781" CACHE STRING
    "Origin of the identity provider tenant (scheme://host[:port])")
set(PARLONIX_IDP_CLIENT_ID "parlonix-desktop" CACHE STRING
    "Public client identifier of the desktop application at the identity provider")
set(PARLONIX_API_AUDIENCE "https://api.parlonix.test" CACHE STRING
    "Audience the service's access tokens are issued for")
set(PARLONIX_MOBILE_APP_LINK "https://apps.apple.com/app/parlonix/id0000000000" CACHE STRING
    "Link to the mobile app's store page")
set(PARLONIX_UPDATE_FEED "http://127.0.0.1:8780/updates/appcast.xml" CACHE STRING
    "Address of the update feed (appcast RSS) the Linux host's updater reads")
set(PARLONIX_BUILD_NUMBER "1" CACHE STRING "Build number shown beside the version")

if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(PARLONIX_DEV_OVERRIDES OFF CACHE BOOL "" FORCE)
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildConfig.h.in ${CMAKE_BINARY_DIR}/core/BuildConfig.h @ONLY)
