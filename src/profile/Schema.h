#pragma once

#include <functional>
#include <string>
#include <vector>

#include "profile/Table.h"

namespace vorlane::common::profile {

struct Index {
    std::string name;
    std::string table;
    std::vector<std::string> columns;
    bool unique = false;
};

struct Schema {
    std::vector<Row> tables;
    std::vector<Index> indexes;
};

/// Adds the tables, columns and indexes that the file lacks, and rebuilds a table that adding cannot put right.
/// No row is lost: where that is impossible it throws.
void sync_schema(const std::string& path, const Schema& schema);

/// Runs `sync` the first time that this process names the path. A failure is logged for `owner` and not retried.
void sync_once(const std::string& path, const char* owner, const std::function<void()>& sync);

}  // namespace vorlane::common::profile
