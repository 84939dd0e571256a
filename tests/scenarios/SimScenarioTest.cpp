// `barrage sim` through the binary: a short greedy run writes one CSV row a minute with
// a tank level that rises, beats an idle run of the same length, and draws its chart;
// options stand before or after the mode's own.
#include <gtest/gtest.h>

#include <map>

#include "ScenarioSupport.h"

using namespace scenario;

namespace {

using Row = std::map<std::string, double>;

std::vector<Row> ReadCsv(const fs::path& file) {
    std::istringstream in(ReadFile(file));
    std::vector<std::string> header;
    std::string line;
    std::getline(in, line);
    std::stringstream h(line);
    for (std::string c; std::getline(h, c, ',');) header.push_back(c);
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        std::stringstream cells(line);
        Row row;
        size_t k = 0;
        for (std::string c; std::getline(cells, c, ',') && k < header.size(); ++k) row[header[k]] = std::stod(c);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(SimScenario, ShortGreedyRunWritesRisingTankLevelAndBeatsIdle) {
    TempDir dir;
    const fs::path greedy = dir.path / "greedy", idle = dir.path / "idle";
    auto g = Barrage(dir, "--seed 3 sim --hours 0.05 --policy greedy --out " + Quote(greedy.string()));
    ASSERT_EQ(g.exitCode, 0) << g.err;
    auto i = Barrage(dir, "sim --policy idle --out " + Quote(idle.string()) + " --hours 0.05 --seed 3");
    ASSERT_EQ(i.exitCode, 0) << i.err;

    const auto rows = ReadCsv(greedy / "progression.csv");
    ASSERT_EQ(rows.size(), 4u);  // minutes 0 to 3
    for (const char* col : {"minute", "coins", "dia", "lvTank", "lvCri", "lvDummy", "damageDealt"})
        EXPECT_TRUE(rows[0].count(col)) << col;
    EXPECT_EQ(rows.back().at("minute"), 3);
    for (size_t k = 1; k < rows.size(); ++k) EXPECT_GE(rows[k].at("lvTank"), rows[k - 1].at("lvTank"));
    EXPECT_GT(rows.back().at("lvTank"), rows.front().at("lvTank") + 2);
    EXPECT_GT(rows.back().at("damageDealt"), 0);

    const auto idleRows = ReadCsv(idle / "progression.csv");
    ASSERT_EQ(idleRows.size(), rows.size());
    EXPECT_EQ(idleRows.back().at("lvTank"), idleRows.front().at("lvTank"));
    EXPECT_GT(idleRows.back().at("coins"), 0);

    const std::string svg = ReadFile(greedy / "tank_level.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
}

TEST(SimScenario, BadPolicyIsRefused) {
    TempDir dir;
    auto r = Barrage(dir, "sim --hours 0.01 --policy random --out " + Quote((dir.path / "o").string()));
    EXPECT_NE(r.exitCode, 0);
    EXPECT_FALSE(fs::exists(dir.path / "o" / "progression.csv"));
}
