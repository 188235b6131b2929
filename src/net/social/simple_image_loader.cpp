/*
 * Loads pictures through one shared host, which counts the running downloads, knows the loader in
 * charge of each address and holds the cache. Load answers from the cache or creates a loader. The
 * first loader for an address downloads, while later ones are put on its list and wait. When the
 * response arrives, the downloader leaves the host's table, then delivers to itself and to those
 * that joined.
 */
#include "net/social/simple_image_loader.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "net/net_log.h"
#include "net/run_instance.h"
#include "platform/facility.h"

namespace pipfort {

// The parent of all loaders, with what they share.
class SimpleImageLoader::Host : public Component {
public:
    using Component::Component;

    static Host& Get() { return RunInstance<Host>::Get("Tarvik.Utils.SimpleImageLoader"); }

    int loadersCount = 0;
    std::map<std::string, Ref<SimpleImageLoader>> activeLoaders;
    std::map<std::string, Sprite> cache;
};

SimpleImageLoader::SimpleImageLoader(Object& owner, std::string url, Callback callback, bool useCache)
    : Component(owner), _url(std::move(url)), _callback(std::move(callback)), _useCache(useCache) {}

Ref<SimpleImageLoader> SimpleImageLoader::Load(const std::string& url, Callback callback, bool cache) {
    // Trimming serves this test only. The cache and the active table use the address as given, so
    // the same address with a trailing space is a separate download.
    if (Trim(url).empty()) return nullptr;
    Host& host = Host::Get();
    if (const auto cached = host.cache.find(url); cache && cached != host.cache.end()) {
        if (callback) callback(cached->second);
        return nullptr;
    }

    auto& loader =
        Object::Create("Loader", &host.Owner()).Add<SimpleImageLoader>(url, std::move(callback), cache);
    // Indexing adds an empty entry for a new address, and the else branch fills that same entry
    // through the reference.
    Ref<SimpleImageLoader>& downloader = host.activeLoaders[url];
    if (downloader) {
        downloader->_parasiteLoaders.emplace_back(loader);
    } else {
        downloader = loader;
        loader.StartRoutine(loader.Download());
    }
    return loader;
}

Ref<SimpleImageLoader> SimpleImageLoader::LoadSprite(const std::string& url, Callback callback) {
    const auto onLoaded = [callback = std::move(callback)](const Sprite& picture) {
        if (picture && callback) callback(picture);
    };
    return Load(url, onLoaded, true);
}

Ref<SimpleImageLoader> SimpleImageLoader::LoadSprite(const std::string& url, Ref<Image> image, bool activate,
                                                     Ref<Object> preloader) {
    const auto show = [image, activate, preloader](const Sprite& picture) {
        if (preloader) preloader->SetActive(false);
        if (!picture || !image) return;
        image->SetSprite(picture);
        if (activate) image->SetEnabled(true);
    };
    const Ref<SimpleImageLoader> loader = Load(url, show, true);
    // Follows Load because its result decides: null means a cached or blank address, with no
    // download to wait for, so the preloader is hidden.
    if (preloader) preloader->SetActive(static_cast<bool>(loader));
    return loader;
}

void SimpleImageLoader::Cancel() {
    _callback = nullptr;
    if (_useCache || !_parasiteLoaders.empty()) return;
    // For a loader that had joined another's download this changes nothing: it has no _request and
    // is not the active entry, so the download it joined keeps its slot.
    Withdraw();
    Owner().Destroy();
}

Routine SimpleImageLoader::Download() {
    while (Host::Get().loadersCount >= MAX_LOADERS_COUNT) co_await NextFrame();
    // Nothing suspends between the check and this line, so two waiting loaders cannot take the
    // same slot. With three running, a fourth checks every frame until the count falls to 2, then
    // makes it 3 again.
    ++Host::Get().loadersCount;
    _request = platform::Get<platform::Http>().Get(
        _url, WhileAlive([this](const platform::HttpResponse& response) { OnDownloaded(response); }));
}

void SimpleImageLoader::OnDownloaded(const platform::HttpResponse& response) {
    const Sprite picture = response.Succeeded() ? Sprite::FromEncodedImage(response.body) : Sprite();
    if (!picture) NetLog::Info("[SimpleImageLoader] Error loading image: {}", _url);
    if (picture && _useCache) Host::Get().cache[_url] = picture;

    // First, so that a callback which asks for the address again does not join a download that is over.
    Withdraw();
    // Moved to a local because Deliver destroys this loader's object, and the loop must not depend
    // on its members after that.
    const auto joined = std::exchange(_parasiteLoaders, {});
    Deliver(picture);
    for (const auto& loader : joined) {
        // A joined loader may have been cancelled and destroyed in the meantime.
        if (loader) loader->Deliver(picture);
    }
}

void SimpleImageLoader::Deliver(const Sprite& picture) {
    const Callback callback = std::exchange(_callback, nullptr);
    Owner().Destroy();
    if (callback) RunGuarded("SimpleImageLoader", [&] { callback(picture); });
}

void SimpleImageLoader::Withdraw() {
    Host& host = Host::Get();
    // The request exists only once a slot has been counted, so a loader cancelled while waiting
    // gives none back, and a second call cannot lower the count twice.
    if (std::exchange(_request, nullptr)) --host.loadersCount;
    const auto active = host.activeLoaders.find(_url);
    // The entry may belong to another loader of the same address, which has to stay findable.
    if (active != host.activeLoaders.end() && active->second.Get() == this) host.activeLoaders.erase(active);
}

}  // namespace pipfort
