// The art and the dice texts against what the tables ask of them.
#include <set>

#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include "engine/base/files.h"

namespace pipfort {
namespace {

QString Asset(const QString& path) {
    return QString::fromStdString(AssetPath(path.toStdString()));
}

QJsonDocument Json(const std::string& path) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(ReadFile(AssetPath(path)).value()));
}

QJsonArray Rows(const std::string& table) {
    return Json("tables/" + table + ".json")["list"].toArray();
}

bool HasSprite(const QString& sprite) {
    return QFile::exists(Asset("art/" + sprite + ".svg"));
}

TEST(Art, EverySpriteDrawsSomething) {
    QImage blank(32, 32, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    QDirIterator files(Asset("art"), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext());
    while (files.hasNext()) {
        QImage image = blank.copy();
        QPainter painter(&image);
        QSvgRenderer(files.next()).render(&painter);
        painter.end();
        EXPECT_TRUE(image != blank) << files.filePath().toStdString();
    }
}

TEST(Art, EveryDiceTypeHasItsSpritesAndAColourOfItsOwn) {
    const QJsonDocument colors = Json("art/dice/colors.json");
    const QJsonArray types = Rows("TowersTypes");
    ASSERT_FALSE(types.isEmpty());
    std::set<QString> taken;
    for (const QJsonValue type : types) {
        const QString name = type["stringID"].toString();
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(HasSprite("dice/" + name) && HasSprite("faces/" + name));
        EXPECT_TRUE(QColor::isValidColorName(colors[name].toString()));
        EXPECT_TRUE(taken.insert(colors[name].toString()).second);
    }
}

TEST(Art, EveryDiceTypeIsDescribedAsItsTableRowHasIt) {
    const std::map<QString, QString> aims = {
        {"none", "None"}, {"first", "Front"}, {"random", "Random"}, {"maxhp", "Toughest"}};
    const QJsonDocument texts = Json("texts/dice.json");
    for (const QJsonValue type : Rows("TowersTypes")) {
        SCOPED_TRACE(type["stringID"].toString().toStdString());
        const auto english = [&](const QString& topic) {
            return texts[QString("DICE_INFO_%1_%2").arg(topic).arg(type["id"].toInt())]["en"].toString();
        };
        for (const char* topic : {"NAME", "DESC", "STAT_TYPE"})
            EXPECT_FALSE(english(topic).isEmpty()) << topic;
        EXPECT_EQ(english("AIM").toStdString(), aims.at(type["aim"].toString()).toStdString());
        for (const int effect : {1, 2}) {
            const QString icon = type[QString("effect%1Icon").arg(effect)].toString();
            if (icon.isEmpty()) continue;
            EXPECT_TRUE(HasSprite("effects/" + icon)) << "effect " << effect;
            EXPECT_FALSE(english(QString("STAT_EFFECT%1").arg(effect)).isEmpty()) << "effect " << effect;
        }
    }
}

}  // namespace
}  // namespace pipfort
