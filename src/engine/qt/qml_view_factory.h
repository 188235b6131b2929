// Makes views from the templates under assets/qml. Every QML warning is logged as an exception.
#pragma once

#include <map>
#include <set>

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
    ~QmlViewFactory() override;

    // An absolute path names a template outside the assets.
    void Prepare(std::string_view path) override { Compiled(path); }
    void MakeReady(std::string_view path) override;
    void KeepReady(std::string_view path) override;
    void ForgetKept() override;
    void GoOnMakingReady() override;
    void Build(std::string_view path, Object& root) override;
    void LayOut() override;

private:
    // An item made ahead, hidden in its parent until it is taken.
    class Spare;
    // Makes spares a slice at a time, at the end of each frame.
    class SpareMaker;

    static void GiveUp(Spare& spare);
    QQmlComponent& Compiled(std::string_view path);
    QQuickItem* TakeSpare(std::string_view path, QQuickItem& parent);
    QQuickItem& Create(std::string_view path, QQuickItem& parent);
    void AdoptNamedItems(const QQuickItem& item, Object& owner);

    QQuickWindow& _window;
    Canvas& _canvas;
    std::unique_ptr<SpareMaker> _spareMaker;
    QQmlEngine _engine;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> _components;
    // After the engine, so that they go first.
    std::map<std::string, std::unique_ptr<Spare>, std::less<>> _spares;
    std::set<std::string, std::less<>> _kept;
    bool _tookSpare = false;
    // Last, so that what it connects goes first.
    QObject _keeper;
};

}  // namespace pipfort
