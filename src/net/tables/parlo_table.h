// One static table, downloaded as gzip-compressed JSON. At most five tables download at once, each in up to
// three attempts.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "net/tables/parlo_table_item.h"
#include "net/tables/table_rows.h"
#include "platform/http.h"

namespace pipfort {

// Everything that does not depend on the type of the rows.
class ParloTableBase : public Tracked {
public:
    ~ParloTableBase() override;

    // Not raised for a load that a later one cut short.
    Event<bool /*success*/> LoadingFinished;

    // Starts, or starts again, with no rows, and returns at once.
    void Load(const std::string& tableName);
    bool Loaded() const { return _loaded; }
    bool LoadingFailed() const { return _loadingFailed; }

    // A row without a positive id is dropped.
    virtual void AddTableItem(const Record& itemData) = 0;

private:
    virtual void ClearItems() = 0;

    Routine LoadTask(std::string tableName);
    void StartDownload(const std::string& url);
    void ReadFile(const std::vector<std::uint8_t>& file);
    void CancelLoad();
    void ReleaseSlot();

    std::optional<std::string> _tableBeingLoaded;
    RoutineHandle _task;
    bool _holdsSlot = false;
    std::unique_ptr<platform::HttpRequest> _download;
    std::optional<platform::HttpResponse> _response;
    bool _loaded = false;
    bool _loadingFailed = false;
};

template <std::derived_from<ParloTableItem> ItemType>
class ParloTable : public ParloTableBase {
public:
    const TableRows<ItemType>& Items() const { return _items; }

    void AddTableItem(const Record& itemData) override {
        auto item = std::make_shared<ItemType>();
        item->SetData(itemData);
        if (item->id > 0) _items.Put(std::move(item));
    }

private:
    void ClearItems() override { _items = {}; }

    TableRows<ItemType> _items;
};

}  // namespace pipfort
