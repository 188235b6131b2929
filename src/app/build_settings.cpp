/*
 * Fills the shared constant from macros that the build must define; the initialisers must keep the
 * order in which the struct declares its members.
 */
#include "app/build_settings.h"

namespace pipfort {

const BuildSettings kBuildSettings{
    .live = {PIPFORT_LIVE_CLIENT_KEY, PIPFORT_LIVE_HOST, PIPFORT_LIVE_CONTENT_HOST},
    .development = {PIPFORT_DEV_CLIENT_KEY, PIPFORT_DEV_HOST, PIPFORT_DEV_CONTENT_HOST},
    .storePage = PIPFORT_STORE_PAGE,
    .supportAddress = PIPFORT_SUPPORT_ADDRESS,
    .analyticsKey = PIPFORT_ANALYTICS_KEY,
    .adsKey = PIPFORT_ADS_KEY,
    .pushAppId = PIPFORT_PUSH_APP_ID,
};

}  // namespace pipfort
