// Downloads pictures from the web: at most three at once, and one download per address however many ask for
// it. A loader stands for one request, and is the handle to cancel it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "platform/http.h"

namespace pipfort {

class Image;

class SimpleImageLoader : public Component {
public:
    using Callback = std::function<void(const Sprite& picture)>;

    static constexpr int MAX_LOADERS_COUNT = 3;

    // The callback gets an empty sprite when the download fails, as it does for any address that is not http
    // or https. Null when there is nothing to wait for: the address is blank and the callback never runs, or
    // the picture was cached and it has run already.
    static Ref<SimpleImageLoader> Load(const std::string& url, Callback callback, bool cache);
    // With the cache on; the callback runs only with a picture.
    static Ref<SimpleImageLoader> LoadSprite(const std::string& url, Callback callback);
    // The preloader, which may be null, is shown while the picture is on its way.
    static Ref<SimpleImageLoader> LoadSprite(const std::string& url, Ref<Image> image, bool activate,
                                             Ref<Object> preloader);

    SimpleImageLoader(Object& owner, std::string url, Callback callback, bool useCache);

    const std::string& Url() const { return _url; }
    // The download goes on if the cache or another request wants the picture.
    void Cancel();

private:
    class Host;

    Routine Download();
    void OnDownloaded(const platform::HttpResponse& response);
    void Deliver(const Sprite& picture);
    void Withdraw();

    std::string _url;
    Callback _callback;
    bool _useCache;
    std::vector<Ref<SimpleImageLoader>> _parasiteLoaders;
    std::unique_ptr<platform::HttpRequest> _request;
};

}  // namespace pipfort
