// Dumps for finding out why a framework save came back wrong: the snapshot and the program context
// as the save would write them, and indented texts of records. Nothing in a running game calls
// them; all is written uncompressed into the writable area.
#pragma once

#include <string>
#include <string_view>

#include "platform/value/value.hpp"

namespace lanchuan::GF {

// Persists the snapshot under `file`_obj, each of its two maps under `file`_1 and `file`_2, the
// program context under `file`__GF_srED and each of its fields under `file`_ and the field's
// name, every one wrapped in two lists.
void save_test(std::string_view file);

// Writes save/<key>.log for each map of the snapshot, holding the key.
void show_table_log();

// Writes save/<field>.log for each field of the program context, with an indented dump of it.
void test_log_newctx();

// The program context as a table of the fields event, wait, name, last_arg, co_pool, mono_run,
// mono_wait, pending_start and pending_running. With `coroutines` false each coroutine is given
// by its program's name, so that the whole can be persisted.
TableRef describe_program_context(bool coroutines = true);

// A record indented one tab a level. Below the third level a record is given by its `name` alone,
// and a table below the dumps' depth as "..."; the fields `n`, `cache` and `skillstack` are left
// out, and an identifier shows its text.
std::string indented_record(const Value& record, int level = 0);

}  // namespace lanchuan::GF
