// Makes views from the templates under assets/qml. Every QML warning is logged as an exception.
#pragma once

#include <map>

#include <QQmlComponent>
#include <QQmlEngine>

#include "engine/scene/view.h"

class QQuickItem;
class QQuickWindow;

namespace pipfort {

class Canvas;
class EngineBridge;

class QmlViewFactory final : public ViewFactory {
public:
    QmlViewFactory(QQuickWindow& window, Canvas& canvas, EngineBridge& bridge);

    // An absolute path names a template outside the assets.
    void Prepare(std::string_view path) override { Compiled(path); }
    void Build(std::string_view path, Object& root) override;
    void LayOut() override;

private:
    QQmlComponent& Compiled(std::string_view path);
    QQuickItem& Create(std::string_view path, QQuickItem& parent);
    void AdoptNamedItems(const QQuickItem& item, Object& owner);

    QQuickWindow& _window;
    Canvas& _canvas;
    QQmlEngine _engine;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> _components;
};

}  // namespace pipfort
