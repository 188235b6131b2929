/*
 * Loads a table in a routine that waits for a slot, downloads, unpacks, parses and hands each row
 * to AddTableItem, and tries again when reading fails. The slots are shared by all tables, so a
 * load must give its slot back however it ends. Starting a load first cancels the one under way.
 */
#include "net/tables/parlo_table.h"

#include "data/compression.h"
#include "data/data_error.h"
#include "data/expando_object.h"
#include "engine/base/text.h"
#include "net/net_log.h"
#include "net/parlo_config.h"
#include "platform/facility.h"

namespace pipfort {
namespace {

constexpr int kDownloadSlots = 5;
constexpr double kSlotPollDelay = 0.02;
constexpr int kAttempts = 3;
constexpr double kRetryDelay = 0.1;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Counts over all tables, whatever their row type; _holdsSlot tells whether this table is one of
// them.
int slotsTaken = 0;

}  // namespace

ParloTableBase::~ParloTableBase() {
    // A table destroyed in the middle of a load would otherwise keep its slot taken for good.
    ReleaseSlot();
}

void ParloTableBase::Load(const std::string& tableName) {
    CancelLoad();
    _loaded = false;
    ClearItems();
    _tableBeingLoaded = tableName;
    _task = RoutineRunner::Start(LoadTask(tableName));
}

void ParloTableBase::CancelLoad() {
    if (!_tableBeingLoaded) return;
    // Set only while a response is awaited, so a load that still waits for a slot or a retry gets
    // the other message.
    if (_download) {
        NetLog::Info("[ParloTable] Failed to load table - {}   (task canceled)", *_tableBeingLoaded);
    } else {
        NetLog::Info("[ParloTable] Load - TaskCanceled - {}", *_tableBeingLoaded);
    }
    _task.Stop();
    _download.reset();
    ReleaseSlot();
}

void ParloTableBase::ReleaseSlot() {
    // The exchange makes a second call harmless: the count drops once for each slot taken.
    if (std::exchange(_holdsSlot, false)) --slotsTaken;
}

Routine ParloTableBase::LoadTask(std::string tableName) {
    while (slotsTaken >= kDownloadSlots) co_await WaitRealSeconds(kSlotPollDelay);
    // Nothing suspends between the check above and this line, so no other routine on this thread
    // can take the slot in between.
    ++slotsTaken;
    _holdsSlot = true;

    const std::string url =
        fmt::format("{}/{}.json.gz", ParloConfig::Instance().GetTablesPath().value_or(""), tableName);
    NetLog::Info("[ParloTable] Loading table {}", url);
    _loadingFailed = false;

    // Attempts 0, 1 and 2, with a pause before the last two; the slot is held throughout.
    for (int attempt = 0; !_loaded && attempt < kAttempts; ++attempt) {
        if (attempt > 0) {
            co_await WaitRealSeconds(kRetryDelay);
            NetLog::Info("[ParloTable] Retry #{} to load table - {}", attempt, tableName);
        }
        StartDownload(url);
        while (!_response) co_await NextFrame();
        _download.reset();
        try {
            // The temporary lives until ReadFile returns, so the reference to its body stays
            // valid.
            ReadFile(std::exchange(_response, std::nullopt)->body);
            NetLog::Info("[ParloTable] Table ready - {}", tableName);
            _loaded = true;
        } catch (const std::exception&) {
            NetLog::Info("[ParloTable] Failed to parse table - {}", tableName);
        }
    }

    ReleaseSlot();
    // Cleared before the event, so a handler that calls Load finds nothing to cancel.
    _tableBeingLoaded.reset();
    _loadingFailed = !_loaded;
    LoadingFinished.Raise(_loaded);
}

void ParloTableBase::StartDownload(const std::string& url) {
    _response.reset();
    _download = platform::Get<platform::Http>().Get(
        url, [this](platform::HttpResponse response) { _response = std::move(response); });
}

void ParloTableBase::ReadFile(const std::vector<std::uint8_t>& file) {
    const std::optional<std::string> content = GzipDecompress(file);
    if (!content) throw DataError("The table is not a gzip stream");
    std::string_view text = *content;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const Record table = ExpandoObject::FromJSONString(RepairUtf8(text));
    if (!table) throw DataError("The table is not a JSON object");

    const List rows = table->GetList("list");
    // A table without a list counts as loaded, with no rows.
    if (!rows) return;
    for (const Value& row : *rows) {
        if (!row.Is<Record>()) throw DataError("A row of the table is not a JSON object");
        AddTableItem(row.AsRecord());
    }
}

}  // namespace pipfort
