/*
 * Turns QML templates into trees of engine objects. A build takes an item made ahead or creates
 * one from a compiled template, wraps it in a view for the root object, then walks the child items
 * so that named ones become objects beneath it. Items made ahead come from asynchronous incubators
 * that advance in slices between frames. For a kept path, the end of an item that was taken starts
 * the next spare.
 */
#include "engine/qt/qml_view_factory.h"

#include <mutex>

#include <QPointer>
#include <QQmlContext>
#include <QQmlIncubator>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/qt/art_provider.h"
#include "engine/qt/canvas.h"
#include "engine/qt/conversions.h"
#include "engine/qt/engine_bridge.h"
#include "engine/qt/fliers.h"
#include "engine/qt/glyph_text.h"
#include "engine/qt/item_view.h"
#include "engine/qt/quick_internals.h"
#include "engine/ui/widget.h"

namespace pipfort {
namespace {

void LogWarnings(const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings)
        Log::Write(LogType::Exception, warning.toString().toStdString(), "QML");
}

// QML errors can span several lines; simplified() folds them into one for the exception's message.
[[noreturn]] void FailToLoad(std::string_view path, const QString& reason) {
    throw std::runtime_error(
        fmt::format("cannot load the template {}: {}", path, reason.simplified().toStdString()));
}

}  // namespace

// The QPointer turns null if the parent is destroyed during the making. The item then stays
// without a parent, and TakeSpare rejects it because null matches no requested parent.
class QmlViewFactory::Spare final : public QQmlIncubator {
public:
    explicit Spare(QQuickItem& parent) : QQmlIncubator(Asynchronous), _parent(&parent) {}

    const QQuickItem* Parent() const { return _parent; }

protected:
    void setInitialState(QObject* object) override {
        auto* item = qobject_cast<QQuickItem*>(object);
        // A root that is no Item is left alone here: TakeSpare deletes it, and Create then goes
        // the ordinary way, which throws with the reason.
        if (!item || !_parent) return;
        // Before the bindings run, as they may read `parent`.
        item->setParentItem(_parent);
        item->setVisible(false);
    }

private:
    QPointer<QQuickItem> _parent;
};

class QmlViewFactory::SpareMaker final : public QQmlIncubationController {
public:
    // A third of a frame at most, so that the loading screen still moves smoothly.
    void GoOn() { incubateFor(kSliceMilliseconds); }

private:
    static constexpr int kSliceMilliseconds = 5;
};

QmlViewFactory::QmlViewFactory(QQuickWindow& window, Canvas& canvas, EngineBridge& bridge)
    : _window(window), _canvas(canvas), _spareMaker(std::make_unique<SpareMaker>()) {
    // The engine does not own its controller, so _spareMaker is declared before _engine and
    // outlives it.
    _engine.setIncubationController(_spareMaker.get());
    _engine.setOutputWarningsToStandardError(false);
    QObject::connect(&_engine, &QQmlEngine::warnings, LogWarnings);
    // The engine takes ownership of the provider.
    _engine.addImageProvider(ArtProvider::kName, new ArtProvider);
    // QML types are registered for the whole process, while a process may make several factories.
    static std::once_flag registered;
    std::call_once(registered, [] {
        GlyphText::Register();
        RegisterFliers();
    });
    _engine.rootContext()->setContextProperty("engineBridge", &bridge);
}

QmlViewFactory::~QmlViewFactory() {
    for (const auto& [path, spare] : _spares) GiveUp(*spare);
    _spares.clear();
}

// An incubator that is only deleted leaves its making to the engine, which drops it unfinished at the end.
void QmlViewFactory::GiveUp(Spare& spare) {
    // Neither clear() nor deleting the incubator deletes a finished object, which would stay
    // hidden in its layer. On an unfinished one, clear() aborts the making.
    if (spare.isReady()) {
        delete spare.object();
    } else {
        spare.clear();
    }
}

// Holds one spare at most for each path. Its parent is the scene layer, so it only serves objects
// whose view goes directly there.
void QmlViewFactory::MakeReady(std::string_view path) {
    if (path.empty() || _spares.contains(path)) return;
    auto spare = std::make_unique<Spare>(_canvas.LayerItem(Layer::Scene));
    // Compiled throws on a broken template before anything is recorded. The incubator may be moved
    // into the map while it works, as only the pointer moves.
    Compiled(path).create(*spare, _engine.rootContext());
    _spares.emplace(path, std::move(spare));
}

void QmlViewFactory::KeepReady(std::string_view path) {
    if (path.empty()) return;
    _kept.emplace(path);
    MakeReady(path);
}

// Emptying _kept first also stops the connections made in Create: when their items are destroyed
// later, they find the path gone and make nothing. Spares that were only asked for through
// MakeReady remain.
void QmlViewFactory::ForgetKept() {
    for (const std::string& path : std::exchange(_kept, {})) {
        const auto found = _spares.find(path);
        if (found == _spares.end()) continue;
        GiveUp(*found->second);
        _spares.erase(found);
    }
}

void QmlViewFactory::GoOnMakingReady() {
    // The frame that shows what was taken has enough to do.
    if (std::exchange(_tookSpare, false)) return;
    if (_spareMaker->incubatingObjectCount() > 0) _spareMaker->GoOn();
}

// The root gets its view before its items are adopted, because AdoptNamedItems looks up the
// owner's view as the parent of each new one.
void QmlViewFactory::Build(std::string_view path, Object& root) {
    const ItemView* parent = root.Parent() ? ItemView::Of(*root.Parent()) : nullptr;
    QQuickItem& parentItem = parent ? parent->Item() : _canvas.LayerItem(Layer::Scene);
    QQuickItem& item = Create(path, parentItem);
    auto view = std::make_unique<ItemView>(_canvas, item, nullptr);
    view->SetObject(root);
    if (path.empty()) view->SetLocalPosition({});
    root.SetView(std::move(view));
    // The root's widget comes first, as a toggle looks for its group above it.
    Widget::AttachDeclared(root);
    AdoptNamedItems(item, root);
}

void QmlViewFactory::LayOut() {
    PolishItems(_window);
}

// Compiles a template once and keeps it as long as the factory, so the reference stays valid. A
// relative "menu/row" is read from qml/menu/row.qml in the assets. A failure throws before the map
// is touched, so a later call tries again.
QQmlComponent& QmlViewFactory::Compiled(std::string_view path) {
    if (const auto known = _components.find(path); known != _components.end()) return *known->second;
    const std::string file =
        path.starts_with('/') ? std::string(path) : AssetPath(fmt::format("qml/{}", path));
    auto component = std::make_unique<QQmlComponent>(&_engine, QUrl::fromLocalFile(ToQString(file + ".qml")));
    if (!component->isReady()) FailToLoad(path, component->errorString());
    return *_components.emplace(path, std::move(component)).first->second;
}

// Uses up the spare whatever the outcome; null tells Create to make a fresh item. The incubator
// goes on return, which leaves a finished object alive.
QQuickItem* QmlViewFactory::TakeSpare(std::string_view path, QQuickItem& parent) {
    const auto found = _spares.find(path);
    if (found == _spares.end()) return nullptr;
    const std::unique_ptr<Spare> spare = std::move(found->second);
    _spares.erase(found);
    _tookSpare = true;
    // Whatever is left of it is made now.
    if (spare->isLoading()) spare->forceCompletion();
    // Only logged, since Create then builds the template itself and throws if it fails again.
    if (spare->isError()) LogWarnings(spare->errors());
    QObject* made = spare->isReady() ? spare->object() : nullptr;
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item || spare->Parent() != &parent) {
        delete made;
        return nullptr;
    }
    // A spare hides only until it is taken; from here its view's visibility belongs to its object.
    return item;
}

QQuickItem& QmlViewFactory::Create(std::string_view path, QQuickItem& parent) {
    if (QQuickItem* spare = TakeSpare(path, parent)) {
        // One at a time: the next is made once this one has gone, as its scene seldom shows two.
        if (_kept.contains(path)) {
            // The path is copied because the item outlives the caller's view of it, and _kept is
            // asked again because ForgetKept may have run meanwhile. Items made without a spare
            // get no such connection.
            QObject::connect(spare, &QObject::destroyed, &_keeper, [this, path = std::string(path)] {
                if (_kept.contains(path)) MakeReady(path);
            });
        }
        return *spare;
    }
    if (path.empty()) {
        auto* group = new QQuickItem;
        group->setParentItem(&parent);
        return *group;
    }
    QQmlComponent& component = Compiled(path);
    // Owned here until release(), so that a throw below deletes the half-made object.
    std::unique_ptr<QObject> created(component.beginCreate(_engine.rootContext()));
    auto* item = qobject_cast<QQuickItem*>(created.get());
    // Before the bindings run, as they may read `parent`.
    if (item) item->setParentItem(&parent);
    if (created) component.completeCreate();
    // Checked before the root's type, as a failed creation also leaves `item` null and the
    // component's own error says more.
    if (component.isError()) FailToLoad(path, component.errorString());
    if (!item) FailToLoad(path, "its root is no Item");
    return *static_cast<QQuickItem*>(created.release());
}

// Unnamed items are passed through: a "title" inside an unnamed Column inside the root becomes a
// direct child of the root's object. A Loader's content can be replaced at run time, so nothing
// beneath one is adopted, though a named Loader itself is.
void QmlViewFactory::AdoptNamedItems(const QQuickItem& item, Object& owner) {
    if (item.inherits("QQuickLoader")) return;
    for (QQuickItem* child : item.childItems()) {
        if (child->objectName().isEmpty()) {
            AdoptNamedItems(*child, owner);
            continue;
        }
        auto view = std::make_unique<ItemView>(_canvas, *child, ItemView::Of(owner));
        ItemView& adopted = *view;
        // isVisible() would also be false because of a hidden ancestor, and that would be recorded
        // as the child's own state.
        Object& object =
            owner.Adopt(child->objectName().toStdString(), std::move(view), IsVisibleItself(*child));
        // The view has moved into the object by now, hence the reference taken before.
        adopted.SetObject(object);
        Widget::AttachDeclared(object);
        AdoptNamedItems(*child, object);
    }
}

}  // namespace pipfort
