// The art and the dice texts against what the tables ask of them.
#include <set>
#include <vector>

#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/qt/art_provider.h"

namespace pipfort {
namespace {

QString Asset(const QString& path) {
    return QString::fromStdString(AssetPath(path.toStdString()));
}

// An empty result from ReadFile makes value() throw and so fails the test. Text that is not JSON
// gives a null document instead, in which every lookup comes out empty.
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
    // Without this, a wrong folder would pass, as the loop would have nothing to check.
    ASSERT_TRUE(files.hasNext());
    while (files.hasNext()) {
        QImage image = blank.copy();
        QPainter painter(&image);
        // A file that does not parse draws nothing, so it fails the comparison with the blank too.
        QSvgRenderer(files.next()).render(&painter);
        painter.end();
        EXPECT_TRUE(image != blank) << files.filePath().toStdString();
    }
}

TEST(Art, AStackOfSpritesIsOnePictureWithEachLayerInItsShareAndTint) {
    ArtProvider art;
    QSize size;
    const QImage dot = art.requestImage("pips/dot,48,48,ffffffff,0", &size, {});
    // Layers are joined by a plus sign, each with an optional share and tint after colons. The
    // dot's 0.48 of 100 pixels is the 48 at which it is drawn alone, so it covers 26 to 74 and its
    // own pixel 24 lands on 50. The halo leaves its share empty and sets only a tint.
    const QImage stack = art.requestImage("pips/dot:0.48+battle/halo::ff0000,100,100,ffffffff,0", &size, {});
    ASSERT_EQ(stack.size(), QSize(100, 100));
    EXPECT_EQ(size, stack.size());
    // The dot fills the middle, as it does alone at its share of the size.
    EXPECT_EQ(stack.pixel(50, 50), dot.pixel(24, 24));
    // Between the dot and the halo's rings nothing is drawn.
    EXPECT_EQ(qAlpha(stack.pixel(20, 50)), 0);
    // The halo's innermost ring, over all, in its own tint.
    const QRgb ring = stack.pixel(50, 8);
    EXPECT_EQ(qAlpha(ring), 255);
    EXPECT_GT(qRed(ring), 200);
    EXPECT_EQ(qGreen(ring), 0);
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
        // The second part of the result is false when an earlier type has already taken the
        // colour.
        EXPECT_TRUE(taken.insert(colors[name].toString()).second);
    }
}

// A sprite drawn on a clear square of the given side.
QImage Drawn(const QString& sprite, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(Asset("art/" + sprite + ".svg")).render(&painter);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

// Of the pixels that are not clear, those that touch count as one.
int Blobs(const QImage& image) {
    // One flag for each pixel, row after row: in a picture 200 wide, the point (3, 2) has index
    // 403.
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()));
    const auto index = [&](QPoint point) {
        return static_cast<std::size_t>(point.y() * image.width() + point.x());
    };
    int blobs = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The scan starts a new blob only at a drawn pixel that no earlier fill has reached.
            // Any alpha above zero counts as drawn, so even faint smoothed edges join two shapes.
            if (seen[index({x, y})] || qAlpha(image.pixel(x, y)) == 0) continue;
            ++blobs;
            std::vector<QPoint> open{{x, y}};
            seen[index({x, y})] = true;
            while (!open.empty()) {
                const QPoint point = open.back();
                open.pop_back();
                // Only the four sides count as touching. Shapes that meet at a corner alone stay
                // two blobs.
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = point + step;
                    // The bounds come first, since a point beyond the left or right edge would
                    // index a pixel of another row, and one above or below would leave the vector.
                    if (!image.rect().contains(next) || seen[index(next)] || qAlpha(image.pixel(next)) == 0)
                        continue;
                    // Marked when pushed rather than when popped, so that no pixel is queued twice
                    // by different neighbours.
                    seen[index(next)] = true;
                    open.push_back(next);
                }
            }
        }
    }
    return blobs;
}

// A die on the board is known by its emblem and its grade at once: every grade's pips stand apart from each
// other and from the plate that holds the emblem, on every face.
TEST(Art, EveryGradesPipsStandApartAndOffTheEmblem) {
    constexpr int kSide = 200;
    // Takes the face's coordinates to run to 100, so that one unit is two pixels here.
    const double scale = kSide / 100.0;
    std::vector<QImage> grades;
    for (int grade = 1; grade <= 7; ++grade) {
        grades.push_back(Drawn(QString("pips/%1").arg(grade), kSide));
        EXPECT_EQ(Blobs(grades.back()), grade) << "grade " << grade;
    }
    QDirIterator faces(Asset("art/faces"), {"*.svg"}, QDir::Files);
    ASSERT_TRUE(faces.hasNext());
    while (faces.hasNext()) {
        const QSvgRenderer face(faces.next());
        SCOPED_TRACE(faces.fileName().toStdString());
        const QRectF plate = face.boundsOnElement("plate");
        // The bounds leave out the transforms of the elements around the emblem, so these are
        // applied before it is compared with the plate.
        const QRectF emblem = face.transformForElement("emblem").mapRect(face.boundsOnElement("emblem"));
        // An element that is missing has empty bounds, and the checks below would then prove
        // nothing.
        ASSERT_FALSE(plate.isEmpty() || emblem.isEmpty());
        EXPECT_TRUE(plate.contains(emblem));
        // With a pixel of the face between a pip's outline and the plate.
        const QRect kept = QRectF(plate.topLeft() * scale, plate.bottomRight() * scale)
                               .toAlignedRect()
                               .adjusted(-1, -1, 1, 1);
        for (int grade = 1; grade <= 7; ++grade) {
            const QImage& pips = grades[grade - 1];
            bool clear = true;
            // A QRect's bottom and right are its last pixels, so both loops include them. A plate
            // from 30 to 70 units would span pixels 60 to 139, and 59 to 140 with the margin.
            for (int y = kept.top(); y <= kept.bottom(); ++y)
                for (int x = kept.left(); x <= kept.right(); ++x)
                    clear = clear && qAlpha(pips.pixel(x, y)) == 0;
            EXPECT_TRUE(clear) << "grade " << grade;
        }
    }
}

TEST(Art, EveryDiceTypeIsDescribedAsItsTableRowHasIt) {
    // An aim that is not listed here makes at() throw, so a new one in the table needs its English
    // word added.
    const std::map<QString, QString> aims = {
        {"none", "None"}, {"first", "Front"}, {"random", "Random"}, {"maxhp", "Toughest"}};
    const QJsonDocument texts = Json("texts/dice.json");
    for (const QJsonValue type : Rows("TowersTypes")) {
        SCOPED_TRACE(type["stringID"].toString().toStdString());
        const auto english = [&](const QString& topic) {
            // For the type with id 3, the topic NAME reads DICE_INFO_NAME_3. A missing entry gives
            // an empty string.
            return texts[QString("DICE_INFO_%1_%2").arg(topic).arg(type["id"].toInt())]["en"].toString();
        };
        for (const char* topic : {"NAME", "DESC", "STAT_TYPE"})
            EXPECT_FALSE(english(topic).isEmpty()) << topic;
        EXPECT_EQ(english("AIM").toStdString(), aims.at(type["aim"].toString()).toStdString());
        for (const int effect : {1, 2}) {
            const QString icon = type[QString("effect%1Icon").arg(effect)].toString();
            // An effect is optional, but one with an icon needs both the sprite and its text.
            if (icon.isEmpty()) continue;
            EXPECT_TRUE(HasSprite("effects/" + icon)) << "effect " << effect;
            EXPECT_FALSE(english(QString("STAT_EFFECT%1").arg(effect)).isEmpty()) << "effect " << effect;
        }
    }
}

}  // namespace
}  // namespace pipfort
