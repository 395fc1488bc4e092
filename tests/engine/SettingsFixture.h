/*
 * Gives each test an engine state whose settings path lies in a folder made by SetUp and deleted
 * by TearDown. writeIni and readIni handle the file's raw bytes, while get and put go through the
 * engine, so a test can prepare one side and check the other.
 */
#pragma once
// A settings file of its own in a fresh temporary folder for each test.

#include "Engine.h"
#include "GameState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

struct SettingsFixture : ::testing::Test {
    engine::GameState state;
    std::filesystem::path folder;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id together keep test processes running side by side out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() / (std::string("orvale-engine-") + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        state.gIniFile = (folder / "BACCARAT.INI").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void writeIni(const std::string& text)
    {
        // Binary mode, so that the line ends a test gives reach the file unchanged.
        std::ofstream out(state.gIniFile, std::ios::binary);
        out << text;
    }
    std::string readIni() const
    {
        std::ifstream in(state.gIniFile, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::string get(const std::string& section, const std::string& key) const
    {
        return engine::fncGetPrivateProfileString(state, section, key);
    }
    void put(const std::string& section, const std::string& key, const std::string& value) const
    {
        engine::prcWritePrivateProfileString(state, section, key, value);
    }
};

