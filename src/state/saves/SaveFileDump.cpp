/*
 * Gathers one file's path, size, time and contents into a record, and turns its texts to Base64
 * and back. Reading fills the record even when the file cannot be read.
 */
#include "state/saves/SaveFileDump.h"

#include "core/files/SystemHelper.h"
#include "core/text/Dates.h"
#include "platform/encoding/Base64.h"

SaveFileDump SaveFileDump::ofFile(const std::string& path) {
    SaveFileDump dump{.Filename = path,
                      .FileSize = SystemHelper::getFileSize(path),
                      .Data = SystemHelper::stringWithContentsOfFile(path).value_or("")};
    if (const auto modified = SystemHelper::getLastModifiedDate(path);
        modified != platform::DateTime::min()) {
        dump.LastModifiedDate = text::formatDate(modified, "yyyy-MM-dd hh:mm:ss tt");
    }
    // An empty file gives empty data too, so the reason is asked for in both cases.
    if (dump.Data.empty()) {
        dump.ReadError = SystemHelper::getReadErrorForFile(path);
    }
    return dump;
}

void SaveFileDump::Base64EncodeData() {
    for (std::string* field : {&Filename, &LastModifiedDate, &Data, &ReadError}) {
        *field = platform::toBase64(*field);
    }
}

void SaveFileDump::Base64DecodeData() {
    // A text that does not decode stays as it is.
    for (std::string* field : {&Filename, &LastModifiedDate, &Data, &ReadError}) {
        *field = platform::fromBase64(*field).value_or(*field);
    }
}
