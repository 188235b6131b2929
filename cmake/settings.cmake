# The hosts, keys and addresses that are built into the game. Set them with -DPIPFORT_<NAME>=...
# The defaults lead nowhere outside this machine: the game takes its real configuration from its server.

function(pipfort_setting name default description)
    set(PIPFORT_${name} "${default}" CACHE STRING "${description}")
    set_property(SOURCE src/app/build_settings.cpp APPEND PROPERTY COMPILE_DEFINITIONS PIPFORT_${name}="${PIPFORT_${name}}")
endfunction()

pipfort_setting(LIVE_CLIENT_KEY "client-pipfortLocal" "Client key of the live backend")
pipfort_setting(LIVE_HOST "localhost" "Host of the live backend")
pipfort_setting(LIVE_CONTENT_HOST "localhost" "Host of the live tables")
pipfort_setting(DEV_CLIENT_KEY "client-pipfortDevel" "Client key of the development backend; it turns developer mode on")
pipfort_setting(DEV_HOST "localhost" "Host of the development backend")
pipfort_setting(DEV_CONTENT_HOST "localhost" "Host of the development tables")
pipfort_setting(STORE_PAGE "https://pipfort.example/download" "Where a new version is to be had")
pipfort_setting(SUPPORT_ADDRESS "support@pipfort.example" "Where feedback is mailed to")
pipfort_setting(ANALYTICS_KEY "00000000000000000000000000000000" "API key of the analytics service")
pipfort_setting(ADS_KEY "00000000" "Application key of the ads service")
pipfort_setting(PUSH_APP_ID "00000000-0000-0000-0000-000000000000" "Application id of the push service")
