# Build settings compiled into the game (no real company is named by the defaults), shared by the
# desktop build and the web build; writes generated/platform/build_settings.h.
set(MK_APPLICATION_ID "com.brightspoon.makeupkitchen" CACHE STRING "Application identifier")
set(MK_STORE_HOST "store.example.com" CACHE STRING "Host of the app store pages")
set(MK_STORE_PATH "/store/apps/" CACHE STRING "Path of the app store pages on the store host, with both slashes")
set(MK_DEVELOPER_NAME "Bright Spoon Games" CACHE STRING "The maker's developer name on the store")
set(MK_PRIVACY_URL "https://brightspoon.example.com/privacy" CACHE STRING "Privacy-policy page")
option(MK_PARENTAL_GATE "Links out of the game (store, privacy page) wait behind a parental gate" ON)
if(MK_PARENTAL_GATE)
  set(MK_PARENTAL_GATE_CXX true)
else()
  set(MK_PARENTAL_GATE_CXX false)
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/../src/platform/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/platform/build_settings.h @ONLY)
