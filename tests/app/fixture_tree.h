#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace tavelko {

// A fresh app/ tree holding `files` (path under app/ -> text), for the source checks.
class FixtureTree {
public:
    explicit FixtureTree(const std::map<std::string, std::string>& files) {
        EXPECT_TRUE(dir_.isValid());
        for (const auto& [path, text] : files) {
            const std::filesystem::path p = root() / path;
            std::filesystem::create_directories(p.parent_path());
            std::ofstream(p) << text;
        }
    }
    std::filesystem::path root() const { return std::filesystem::path(dir_.path().toStdString()) / "app"; }

private:
    QTemporaryDir dir_;
};

}  // namespace tavelko
