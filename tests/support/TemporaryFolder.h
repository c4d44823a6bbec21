/*
 * Gives a test a unique folder on disk that lives as long as the object, with helpers that write
 * and read files by paths relative to it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

/// An empty folder that is removed, with all in it, at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "orvel-test-XXXXXX";
        // mkdtemp overwrites the X characters in place, so it needs the string's own writable
        // buffer, and `pattern` holds the real path afterwards.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        root = pattern;
    }

    ~TemporaryFolder() {
        // With an error_code, a file that cannot be removed is reported here instead of thrown out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return root; }

    void write(const std::filesystem::path& file, std::string_view contents) const {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file, std::ios::binary) << contents;
    }

    std::string read(const std::filesystem::path& file) const {
        std::ifstream stream(root / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

private:
    std::filesystem::path root;
};
