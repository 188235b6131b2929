/*
 * Lists the products it has prices for, sells them through a system sheet and hands each purchase
 * to the listener with a signed receipt. A confirmed payment goes through Pay, which stores it,
 * and Deliver, which offers it to the listener; ConfirmPendingPurchase removes it from the
 * storage. Initialize must come first, since it sets the listener and the product list that the
 * other steps use. Validate accepts the receipts that Deliver builds, because both sign with the
 * same stored key.
 */
#include "platform/desktop/sandbox_store.h"

#include <QMessageAuthenticationCode>
#include <QUuid>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/runtime/application.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/desktop/profile_identity.h"
#include "platform/desktop/system_sheet.h"
#include "platform/sandbox_purchase_token.h"

namespace pipfort::platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUnconfirmedKey = "SandboxStore.Unconfirmed";
// The name under which the key is stored, not the key itself.
constexpr const char* kSigningKey = "SandboxStore.SigningKey";

constexpr std::string_view kProductPrefix = "dice.";
constexpr std::pair<const char*, double> kPrices[] = {{"gems_1", 1.99},  {"gems_2", 4.99},  {"gems_3", 9.99},
                                                      {"gems_4", 19.99}, {"gems_5", 49.99}, {"gems_6", 99.99},
                                                      {"vip", 19.99},    {"vip_pve", 2.99}};

// Turns "dice.gems_1" into "gems_1". The id must be at least as long as the prefix, or `substr`
// throws; the ids that Initialize lists all carry it.
std::string ShortName(const Product& product) {
    return product.id.substr(kProductPrefix.size());
}

std::string TitleTerm(const Product& product) {
    return "SANDBOX_PRODUCT_" + ShortName(product);
}

}  // namespace

void SandboxStore::Initialize(const std::vector<std::string>& productIds, StoreListener& listener) {
    // Only the address is kept, so the listener must live as long as purchases can be made or
    // delivered.
    _listener = &listener;
    _products.clear();
    for (const auto& [name, price] : kPrices) {
        const std::string id = std::string(kProductPrefix) + name;
        // Walking the price table keeps its order and lists a product once even if its id was
        // asked for twice. An id without a price is left out, and FindProduct returns null for it.
        if (std::ranges::count(productIds, id) == 0) continue;
        Product product{.id = id, .storeSpecificId = id, .availableToPurchase = true};
        product.metadata = {fmt::format("${:.2f}", price), Localization::Translate(TitleTerm(product)),
                            Localization::Translate("SANDBOX_STORE_TEXT"), "USD", price};
        _products.push_back(std::move(product));
    }
    // The listener hears that the store is ready before it gets purchases from earlier runs.
    // Unconfirmed returns a copy, so Deliver may rewrite the stored list during the loop.
    PostToMainThread(WhileAlive([this] {
        _listener->OnInitialized();
        for (const Purchase& purchase : Unconfirmed()) Deliver(purchase);
    }));
}

// The pointer leads into `_products` and is no longer valid after another Initialize.
const Product* SandboxStore::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(_products, id, &Product::id);
    return found != _products.end() ? &*found : nullptr;
}

void SandboxStore::InitiatePurchase(const Product& product) {
    Popup& sheet = ShowSystemSheet("StoreSheet");
    Object& root = sheet.Owner();
    root.Find("ProductPicture").GetOrAdd<Image>().SetSprite("shop/" + ShortName(product));
    root.Find("ProductName").GetOrAdd<Text>().SetTerm(TitleTerm(product));
    root.Find("ProductPrice").GetOrAdd<Text>().SetText(FormatStorePrice(product.metadata));

    // The actions run long after this call returns, so they hold their own copy of the product.
    OnSheetButton(sheet, "ConfirmButton", [this, product] { Pay(product.id); });
    OnSheetButton(sheet, "CancelButton",
                  [this, product] { _listener->OnPurchaseFailed(product, "UserCancelled"); });
    // A phone's store says so when a payment fails, before its sheet goes.
    sheet.Owner().Find("FailButton").GetOrAdd<Button>().SetAction([this, &sheet, product] {
        // The sheet stays open to show the outcome. The failure is reported below at once, so the
        // OK button has an empty action and only closes the sheet.
        Object& root = sheet.Owner();
        for (const char* choice : {"ConfirmButton", "Refusals"}) root.Find(choice).SetActive(false);
        root.Find("OutcomeText").GetOrAdd<Text>().SetTerm("SANDBOX_STORE_FAILED");
        root.Find("OutcomeText").SetActive(true);
        root.Find("OkButton").SetActive(true);
        OnSheetButton(sheet, "OkButton", [] {});
        _listener->OnPurchaseFailed(product, "PaymentDeclined");
    });
}

void SandboxStore::Pay(const std::string& productId) {
    auto purchases = Unconfirmed();
    // A fresh serial for each payment keeps two purchases of the same product apart.
    purchases.push_back({productId, QUuid::createUuid().toString(QUuid::Id128).toStdString()});
    // Stored first: from here on the player has paid, whatever becomes of this run.
    SetUnconfirmed(purchases);
    // Refers to the local list, so it stays valid when a confirmation inside Deliver rewrites the
    // stored one.
    Deliver(purchases.back());
}

void SandboxStore::Deliver(const Purchase& purchase) {
    const Product* listed = FindProduct(purchase.productId);
    // A purchase whose product is not listed in this run stays stored, and is offered at a later
    // start that lists it.
    if (!listed) return;
    const std::string data =
        Json{{"packageName", Application::kId},
             {"productId", purchase.productId},
             {"purchaseToken", SandboxPurchaseToken(purchase.productId, purchase.serial)}}
            .dump();
    // Works on a copy, so that the transaction id and receipt do not end up in the product list.
    Product product = *listed;
    product.transactionID = TransactionId(purchase);
    // The payload is JSON held as a string inside JSON, and the purchase data is a string inside
    // that. Validate has to unwrap the same three layers.
    product.receipt = Json{{"Payload", Json{{"json", data}, {"signature", Sign(data)}}.dump()}}.dump();
    // With any other result the purchase stays stored until the game calls ConfirmPendingPurchase
    // itself.
    if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(product);
}

void SandboxStore::ConfirmPendingPurchase(const Product& product) {
    auto purchases = Unconfirmed();
    // The transaction id is recomputed from each stored serial, so it need not be stored. A
    // product that matches none leaves the list as it was.
    std::erase_if(purchases,
                  [&](const Purchase& purchase) { return TransactionId(purchase) == product.transactionID; });
    SetUnconfirmed(purchases);
}

ValidatedReceipt SandboxStore::Validate(const std::string& receipt, const std::string& applicationId) const {
    try {
        const Json payload = Json::parse(Json::parse(receipt).at("Payload").get<std::string>());
        const auto dataText = payload.at("json").get<std::string>();
        const Json data = Json::parse(dataText);
        // The signature covers the exact text, so it is checked against `dataText` and not against
        // the parsed data written out again, which could differ in its bytes.
        if (payload.at("signature") == Sign(dataText) && data.at("packageName") == applicationId) {
            return {data.at("productId").get<std::string>(), data.at("purchaseToken").get<std::string>()};
        }
    } catch (const Json::exception&) {
        // Its message would quote the receipt.
    }
    // Broken JSON, a missing field, a wrong signature and another application's name all end in
    // this one error.
    throw ReceiptSecurityError("the receipt is not this store's");
}

std::vector<SandboxStore::Purchase> SandboxStore::Unconfirmed() const {
    std::vector<Purchase> purchases;
    for (const std::string& line : Split(_storage.Read(kUnconfirmedKey), '\n')) {
        const auto fields = Split(line, ' ');
        // Skips a line that is not exactly a product id and a serial, such as the empty one after
        // the last line break.
        if (fields.size() == 2) purchases.push_back({fields[0], fields[1]});
    }
    return purchases;
}

void SandboxStore::SetUnconfirmed(const std::vector<Purchase>& purchases) {
    // One line for each purchase, id and serial parted by a space. Neither may contain a space or
    // line break; the listed ids and the hexadecimal serials do not.
    std::string lines;
    for (const Purchase& purchase : purchases)
        lines += fmt::format("{} {}\n", purchase.productId, purchase.serial);
    _storage.Write(kUnconfirmedKey, lines);
}

// It may be shown and logged, so it must not give away the serial, from which the token is made.
std::string SandboxStore::TransactionId(const Purchase& purchase) const {
    return Sign(purchase.serial).substr(0, 16);
}

std::string SandboxStore::Sign(const std::string& purchaseData) const {
    // The same key must come back each time: under another one, earlier receipts fail in Validate
    // and the transaction ids change.
    const auto key = QByteArray::fromStdString(StoredRandomId(_storage, kSigningKey));
    return QMessageAuthenticationCode::hash(QByteArray::fromStdString(purchaseData), key,
                                            QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

}  // namespace pipfort::platform
