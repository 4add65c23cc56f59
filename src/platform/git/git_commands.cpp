/*
 * Carries out one git command through libgit2 and returns its result as text, or throws a
 * `Failure`. `run` picks the function by the command's name, and each opens or clones the
 * repository afresh, so no handle outlives its command. Commands that talk to a remote share one
 * `Transfer`, which takes progress and the stop request into the library's callbacks and brings a
 * refusal back. Handles kept across further steps sit in owners, so a `Failure` halfway still
 * frees them. The library must be set up before `run` is called, as the client's worker does.
 */
#include "platform/git/git_commands.hpp"

#include <map>
#include <memory>
#include <optional>

#include <fmt/core.h>
#include <git2.h>

#include "platform/git/git_client.hpp"

namespace lanchuan::git {
namespace {

// The library's free function is part of the type, so each kind of handle is released by its own.
// `unique_ptr` does not call it for null.
template <class T, auto destroy>
struct Free {
  void operator()(T* held) const { destroy(held); }
};
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Free<T, destroy>>;

using Repository = Owned<git_repository, git_repository_free>;
using Reference = Owned<git_reference, git_reference_free>;
using Commit = Owned<git_commit, git_commit_free>;
using Tree = Owned<git_tree, git_tree_free>;
using Index = Owned<git_index, git_index_free>;
using Remote = Owned<git_remote, git_remote_free>;
using Signature = Owned<git_signature, git_signature_free>;
using AnnotatedCommit = Owned<git_annotated_commit, git_annotated_commit_free>;

// To be called right after the failed call, since a later one may replace the library's last
// error. Without a message the bare code is reported.
[[noreturn]] void fail_with_library_message(int code) {
  const git_error* error = git_error_last();
  throw Failure(error && error->message ? error->message : fmt::format("git error {}", code));
}

// The library answers errors with negative codes. Zero and above go back to the caller.
int check(int code) {
  if (code < 0) fail_with_library_message(code);
  return code;
}

std::string hex(const git_oid& id) {
  char text[GIT_OID_HEXSZ + 1];
  return git_oid_tostr(text, sizeof text, &id);
}

// Only the repository's own top folder: a command on the wrong folder must not go on to act on
// a repository that happens to enclose it.
Repository open(const std::string& folder) {
  git_repository* repo = nullptr;
  check(git_repository_open_ext(&repo, folder.c_str(), GIT_REPOSITORY_OPEN_NO_SEARCH, nullptr));
  return Repository(repo);
}

// An empty argument counts as missing, so a fetch with "" and "main" takes the default remote but
// the named branch. The pointer leads into the job and lasts as long as it does.
const std::string* argument(const Job& job, std::size_t index) {
  return index < job.arguments.size() && !job.arguments[index].empty() ? &job.arguments[index]
                                                                       : nullptr;
}

// A branch name goes into a refspec, where a ":" or a leading "+" would change what is sent
// where, so only a name that git accepts for a branch is let through.
std::string branch_name(const std::string& name) {
  int valid = 0;
  check(git_reference_name_is_valid(&valid, ("refs/heads/" + name).c_str()));
  // The leading "-" needs a test of its own, since behind "refs/heads/" it no longer leads the
  // name that the library checks.
  if (!valid || name.starts_with('-')) throw Failure(fmt::format("not a branch name: {}", name));
  return name;
}

// The branch that HEAD names, even one without a commit yet.
std::string current_branch(git_repository* repo) {
  git_reference* head = nullptr;
  check(git_reference_lookup(&head, repo, "HEAD"));
  const Reference owned(head);
  const char* target = git_reference_symbolic_target(head);
  const std::string_view prefix = "refs/heads/";
  // The target is null when HEAD holds a commit id directly, that is, when it is detached.
  if (!target || !std::string_view(target).starts_with(prefix)) {
    throw Failure("HEAD is not on a branch");
  }
  // Only the prefix goes: "refs/heads/topic/a" gives "topic/a".
  return std::string(target).substr(prefix.size());
}

// Empty when the reference does not exist, or when HEAD names a branch without a commit. Any other
// error is thrown, so callers may take empty to mean "not there".
std::optional<git_oid> id_of(git_repository* repo, const std::string& reference) {
  git_oid id;
  const int code = git_reference_name_to_id(&id, repo, reference.c_str());
  if (code == GIT_ENOTFOUND || code == GIT_EUNBORNBRANCH) return std::nullopt;
  check(code);
  return id;
}

Commit commit_of(git_repository* repo, const git_oid& id) {
  git_commit* commit = nullptr;
  check(git_commit_lookup(&commit, repo, &id));
  return Commit(commit);
}

// Writes the folder's files and the index but moves neither HEAD nor a branch. Callers do that
// afterwards, because the safe strategy compares the files with the commit that HEAD still names
// to find local changes, and stops rather than overwrite them.
void check_out(git_repository* repo, const git_commit* commit) {
  git_checkout_options options;
  check(git_checkout_options_init(&options, GIT_CHECKOUT_OPTIONS_VERSION));
  options.checkout_strategy = GIT_CHECKOUT_SAFE;
  check(git_checkout_tree(repo, reinterpret_cast<const git_object*>(commit), &options));
}

// What the library's transfer callbacks share.
struct Transfer {
  const std::function<void(std::string)>& progress;
  const std::stop_token& stop;
  int last_percent = -1;
  int credential_attempts = 0;
  std::string refused;

  // Once a step of a tenth at most, so that a large clone does not flood the frames.
  int report(const char* verb, unsigned done, unsigned total) {
    // A negative answer makes the library give up the transfer, and the command then ends with an
    // error.
    if (stop.stop_requested()) return -1;
    // Counts tenths, despite the name: 12 and 15 of 40 both give 3 and make one line, 16 gives 4
    // and makes the next. A total of zero counts as finished, and `ull` keeps the product from
    // overflowing.
    const int percent = total ? static_cast<int>(done * 10ull / total) : 10;
    if (percent != last_percent) {
      last_percent = percent;
      progress(fmt::format("{} {}/{} objects", verb, done, total));
    }
    return 0;
  }
};

git_remote_callbacks callbacks_for(Transfer& transfer) {
  git_remote_callbacks callbacks;
  check(git_remote_init_callbacks(&callbacks, GIT_REMOTE_CALLBACKS_VERSION));
  // The library takes plain function pointers, so the lambdas capture nothing and reach the
  // transfer through this pointer. It must stay valid as long as the remote may call back.
  callbacks.payload = &transfer;
  callbacks.transfer_progress = [](const git_indexer_progress* stats, void* payload) {
    return static_cast<Transfer*>(payload)->report("received", stats->received_objects,
                                                   stats->total_objects);
  };
  callbacks.push_transfer_progress = [](unsigned current, unsigned total, size_t, void* payload) {
    return static_cast<Transfer*>(payload)->report("sent", current, total);
  };
  callbacks.push_update_reference = [](const char* reference, const char* status, void* payload) {
    // The status is null for a reference that the remote accepted. A refusal is only noted here,
    // and `push` turns it into a failure once the library returns.
    if (status) {
      static_cast<Transfer*>(payload)->refused = fmt::format("{}: {}", reference, status);
    }
    return 0;
  };
  // An agent's key, tried once: a remote that turns it down would otherwise be asked forever.
  callbacks.credentials = [](git_credential** out, const char*, const char* user, unsigned allowed,
                             void* payload) {
    auto& transfer = *static_cast<Transfer*>(payload);
    // The attempt is counted only when a key is allowed and a user is known, as the tests before
    // it cut the condition short. Passing through tells the library that there is no credential
    // from here.
    if ((allowed & GIT_CREDENTIAL_SSH_KEY) && user && transfer.credential_attempts++ == 0) {
      return git_credential_ssh_key_from_agent(out, user);
    }
    return static_cast<int>(GIT_PASSTHROUGH);
  };
  return callbacks;
}

std::string clone(const Job& job, Transfer& transfer) {
  const std::string* url = argument(job, 0);
  if (!url) throw Failure("clone needs a url");
  // Declared out here because the options keep only a pointer to its characters, which must last
  // until the clone is done.
  std::string branch;
  git_clone_options options;
  check(git_clone_options_init(&options, GIT_CLONE_OPTIONS_VERSION));
  options.fetch_opts.callbacks = callbacks_for(transfer);
  if (const std::string* named = argument(job, 1)) {
    branch = branch_name(*named);
    options.checkout_branch = branch.c_str();
  }
  git_repository* repo = nullptr;
  check(git_clone(&repo, url->c_str(), job.folder.c_str(), &options));
  const Repository owned(repo);
  const std::optional<git_oid> head = id_of(repo, "HEAD");
  return head ? hex(*head) : "";
}

// Several bits may be set at once, and the first test that matches decides, so the order of the
// lines is the order of precedence.
char index_letter(unsigned status) {
  if (status & GIT_STATUS_INDEX_NEW) return 'A';
  if (status & GIT_STATUS_INDEX_MODIFIED) return 'M';
  if (status & GIT_STATUS_INDEX_DELETED) return 'D';
  if (status & GIT_STATUS_INDEX_RENAMED) return 'R';
  if (status & GIT_STATUS_INDEX_TYPECHANGE) return 'T';
  return ' ';
}

// Untracked files get no letter here, since `status` replaces both letters for them. A file staged
// and then changed again has a bit on each side and comes out as "MM".
char folder_letter(unsigned status) {
  if (status & GIT_STATUS_WT_MODIFIED) return 'M';
  if (status & GIT_STATUS_WT_DELETED) return 'D';
  if (status & GIT_STATUS_WT_RENAMED) return 'R';
  if (status & GIT_STATUS_WT_TYPECHANGE) return 'T';
  return ' ';
}

std::string status(const Job& job) {
  const Repository repo = open(job.folder);
  git_status_options options;
  check(git_status_options_init(&options, GIT_STATUS_OPTIONS_VERSION));
  options.show = GIT_STATUS_SHOW_INDEX_AND_WORKDIR;
  options.flags = GIT_STATUS_OPT_INCLUDE_UNTRACKED | GIT_STATUS_OPT_RECURSE_UNTRACKED_DIRS |
                  GIT_STATUS_OPT_RENAMES_HEAD_TO_INDEX | GIT_STATUS_OPT_SORT_CASE_SENSITIVELY;
  git_status_list* list = nullptr;
  check(git_status_list_new(&list, repo.get(), &options));
  const Owned<git_status_list, git_status_list_free> owned(list);

  std::string lines;
  for (std::size_t i = 0; i < git_status_list_entrycount(list); ++i) {
    const git_status_entry* entry = git_status_byindex(list, i);
    const unsigned flags = entry->status;
    // A file changed only in the folder has no difference between HEAD and index, so its path
    // comes from the other pair.
    const git_diff_delta* delta =
        entry->head_to_index ? entry->head_to_index : entry->index_to_workdir;
    if (!delta) continue;
    std::string code = {index_letter(flags), folder_letter(flags)};
    // These two replace the whole code, and the conflict comes last so that it wins.
    if (flags & GIT_STATUS_WT_NEW) code = "??";
    if (flags & GIT_STATUS_CONFLICTED) code = "UU";
    std::string path = delta->new_file.path;
    if (delta->status == GIT_DELTA_RENAMED)
      path = fmt::format("{} -> {}", delta->old_file.path, path);
    // The line break goes before each line but the first, so the text does not end in one, and an
    // unchanged folder yields an empty text.
    lines += fmt::format("{}{} {}", lines.empty() ? "" : "\n", code, path);
  }
  return lines;
}

std::string add(const Job& job) {
  const Repository repo = open(job.folder);
  git_index* index = nullptr;
  check(git_repository_index(&index, repo.get()));
  const Index owned(index);
  // A copy, since the library's list wants writable characters. The "*" also matches files in
  // subfolders.
  std::string pattern = argument(job, 0) ? *argument(job, 0) : "*";
  char* patterns[] = {pattern.data()};
  const git_strarray pathspec{.strings = patterns, .count = 1};
  check(git_index_add_all(index, &pathspec, GIT_INDEX_ADD_DEFAULT, nullptr, nullptr));
  // Adding finds new and changed files; only an update sees the ones that are gone.
  check(git_index_update_all(index, &pathspec, nullptr, nullptr));
  // Until this call the changes are only in memory, and nothing would be staged on disk.
  check(git_index_write(index));
  return "";
}

Signature signature_for(git_repository* repo) {
  git_signature* signature = nullptr;
  // Any failure leads to the tool's signature, such as a configuration with a name but no email.
  if (git_signature_default(&signature, repo) < 0) {
    check(git_signature_now(&signature, tool_signature_name, tool_signature_email));
  }
  return Signature(signature);
}

std::string commit(const Job& job) {
  const std::string* message = argument(job, 0);
  git_buf tidied = GIT_BUF_INIT;
  // Tidying drops surplus blank lines and trailing spaces, so a message of spaces alone ends up
  // empty and is refused below. The 0 keeps lines that start with "#".
  if (message) check(git_message_prettify(&tidied, message->c_str(), 0, '#'));
  // The struct itself lives on the stack. The owner releases only the text that the library
  // allocated in it.
  const Owned<git_buf, git_buf_dispose> owned_text(&tidied);
  if (!tidied.ptr || !*tidied.ptr) throw Failure("commit needs a message");

  const Repository repo = open(job.folder);
  git_index* index = nullptr;
  check(git_repository_index(&index, repo.get()));
  const Index owned(index);
  // No tree can be written from an index with conflicts, so this comes before the attempt and
  // gives the reason in plain words.
  if (git_index_has_conflicts(index)) throw Failure("commit: the index has unresolved conflicts");
  git_oid tree_id;
  check(git_index_write_tree(&tree_id, index));

  Commit parent;
  if (const std::optional<git_oid> head = id_of(repo.get(), "HEAD")) {
    parent = commit_of(repo.get(), *head);
  }
  // Equal tree ids mean equal content, so a change that was staged and then staged back counts as
  // nothing to commit. Without a parent there is no tree to compare with, and an empty index is
  // the sign.
  const bool unchanged = parent ? git_oid_equal(&tree_id, git_commit_tree_id(parent.get()))
                                : git_index_entrycount(index) == 0;
  if (unchanged) throw Failure("nothing to commit");

  git_tree* tree = nullptr;
  check(git_tree_lookup(&tree, repo.get(), &tree_id));
  const Tree owned_tree(tree);
  const Signature signature = signature_for(repo.get());
  const git_commit* parents[] = {parent.get()};
  git_oid id;
  // Naming "HEAD" moves the current branch to the new commit, or creates the branch if this is its
  // first. In that case the parent count is 0 and the null in the list is not read.
  check(git_commit_create(&id, repo.get(), "HEAD", signature.get(), signature.get(), nullptr,
                          tidied.ptr, tree, parent ? 1 : 0, parents));
  return hex(id);
}

// The remote branch "<remote>/<name>", if exactly one remote has it.
Reference remote_branch(git_repository* repo, const std::string& name) {
  git_strarray remotes{};
  check(git_remote_list(&remotes, repo));
  const Owned<git_strarray, git_strarray_dispose> owned(&remotes);
  Reference found;
  for (std::size_t i = 0; i < remotes.count; ++i) {
    git_reference* branch = nullptr;
    const std::string full = fmt::format("{}/{}", remotes.strings[i], name);
    const int code = git_branch_lookup(&branch, repo, full.c_str(), GIT_BRANCH_REMOTE);
    if (code == GIT_ENOTFOUND) continue;
    check(code);
    if (found) {
      // Freed by hand, as this second match has no owner yet, while `found` frees the first. With
      // "origin/topic" and "backup/topic" the name "topic" is ambiguous, and choosing either would
      // be a guess.
      git_reference_free(branch);
      throw Failure(fmt::format("checkout: {} is a branch of more than one remote", name));
    }
    found.reset(branch);
  }
  return found;
}

std::string checkout(const Job& job) {
  const std::string* named = argument(job, 0);
  if (!named) throw Failure("checkout needs a branch");
  const std::string name = branch_name(*named);
  const Repository repo = open(job.folder);

  git_reference* branch = nullptr;
  const int code = git_branch_lookup(&branch, repo.get(), name.c_str(), GIT_BRANCH_LOCAL);
  Reference local(branch);
  Reference upstream;
  // Only a missing local branch leads to the remotes. Other errors are thrown below, and a local
  // branch is preferred to a remote one of the same name.
  if (code == GIT_ENOTFOUND) {
    upstream = remote_branch(repo.get(), name);
    if (!upstream) throw Failure(fmt::format("checkout: no branch named {}", name));
  } else {
    check(code);
  }
  // Null for a reference that names another reference instead of a commit.
  const git_oid* target = git_reference_target(upstream ? upstream.get() : local.get());
  if (!target) throw Failure(fmt::format("checkout: {} names no commit", name));
  const Commit commit = commit_of(repo.get(), *target);
  // The files first: if local changes stop it, no branch has been made or moved to.
  check_out(repo.get(), commit.get());
  if (upstream) {
    // The 0 means no force: the call fails rather than move a branch that already exists.
    check(git_branch_create(&branch, repo.get(), name.c_str(), commit.get(), 0));
    local.reset(branch);
    // The short form of "refs/remotes/origin/topic" is "origin/topic", which is how the library
    // wants the upstream named.
    check(git_branch_set_upstream(local.get(), git_reference_shorthand(upstream.get())));
  }
  // Given the branch's full name and not a commit, HEAD stays attached, so later commits move this
  // branch.
  check(git_repository_set_head(repo.get(), git_reference_name(local.get())));
  return name;
}

// Takes the name of a configured remote. A url in its place is not found and fails.
Remote remote_named(git_repository* repo, const Job& job) {
  const std::string* named = argument(job, 0);
  git_remote* remote = nullptr;
  check(git_remote_lookup(&remote, repo, named ? named->c_str() : "origin"));
  return Remote(remote);
}

// Fetches the one branch into its remote-tracking reference, or with none what the remote's
// configuration says.
void fetch_from(git_remote* remote, const std::optional<std::string>& branch, Transfer& transfer) {
  git_fetch_options options;
  check(git_fetch_options_init(&options, GIT_FETCH_OPTIONS_VERSION));
  options.callbacks = callbacks_for(transfer);
  // Outside the `if`, because the list points into it until the fetch returns.
  std::string refspec;
  char* refspecs[1] = {};
  git_strarray listed{.strings = refspecs, .count = 1};
  if (branch) {
    // For "main" of "origin" this is "+refs/heads/main:refs/remotes/origin/main". The "+" lets the
    // tracking reference follow a remote branch whose history was rewritten. No local branch is
    // touched.
    refspec = fmt::format("+refs/heads/{0}:refs/remotes/{1}/{0}", *branch, git_remote_name(remote));
    refspecs[0] = refspec.data();
  }
  check(git_remote_fetch(remote, branch ? &listed : nullptr, &options, nullptr));
}

std::optional<std::string> named_branch(const Job& job) {
  if (const std::string* named = argument(job, 1)) return branch_name(*named);
  return std::nullopt;
}

// HEAD is read only when no branch is named, so a named branch can be pushed even while HEAD is
// detached.
std::string named_or_current_branch(const Job& job, git_repository* repo) {
  const std::optional<std::string> named = named_branch(job);
  return named ? *named : current_branch(repo);
}

std::string fetch(const Job& job, Transfer& transfer) {
  const Repository repo = open(job.folder);
  const Remote remote = remote_named(repo.get(), job);
  fetch_from(remote.get(), named_branch(job), transfer);
  return fmt::format("received {} objects", git_remote_stats(remote.get())->received_objects);
}

std::string conflicts_in(git_index* index) {
  git_index_conflict_iterator* iterator = nullptr;
  check(git_index_conflict_iterator_new(&iterator, index));
  const Owned<git_index_conflict_iterator, git_index_conflict_iterator_free> owned(iterator);
  const git_index_entry *ancestor = nullptr, *ours = nullptr, *theirs = nullptr;
  std::string paths;
  while (git_index_conflict_next(&ancestor, &ours, &theirs, iterator) == 0) {
    // A side is null where it lacks the file: if ours deleted what theirs changed, the path comes
    // from theirs.
    const git_index_entry* any = ours ? ours : theirs ? theirs : ancestor;
    paths += fmt::format("{}{}", paths.empty() ? "" : ", ", any->path);
  }
  return paths;
}

std::string merge(git_repository* repo, const std::string& branch, const git_commit* ours,
                  const git_annotated_commit* theirs_head, const std::string& from) {
  const Commit theirs = commit_of(repo, *git_annotated_commit_id(theirs_head));
  // Tried in memory first, so that a merge that would conflict leaves the folder untouched.
  git_index* trial = nullptr;
  check(git_merge_commits(&trial, repo, ours, theirs.get(), nullptr));
  const Index owned_trial(trial);
  if (git_index_has_conflicts(trial)) {
    throw Failure(fmt::format("pull: merging {} would conflict in {}", from, conflicts_in(trial)));
  }

  git_merge_options merge_options;
  check(git_merge_options_init(&merge_options, GIT_MERGE_OPTIONS_VERSION));
  git_checkout_options checkout_options;
  check(git_checkout_options_init(&checkout_options, GIT_CHECKOUT_OPTIONS_VERSION));
  checkout_options.checkout_strategy = GIT_CHECKOUT_SAFE;
  const git_annotated_commit* heads[] = {theirs_head};
  // Writes the merged files and index and marks the repository as being in a merge. It makes no
  // commit, so the steps below build one from the index.
  check(git_merge(repo, heads, 1, &merge_options, &checkout_options));

  git_index* index = nullptr;
  check(git_repository_index(&index, repo));
  const Index owned(index);
  git_oid tree_id;
  check(git_index_write_tree(&tree_id, index));
  git_tree* tree = nullptr;
  check(git_tree_lookup(&tree, repo, &tree_id));
  const Tree owned_tree(tree);
  const Signature signature = signature_for(repo);
  // Ours comes first, since a commit that moves HEAD must have the branch's present tip as its
  // first parent.
  const git_commit* parents[] = {ours, theirs.get()};
  const std::string message = fmt::format("Merge branch '{}' of {}\n", branch, from);
  git_oid id;
  check(git_commit_create(&id, repo, "HEAD", signature.get(), signature.get(), nullptr,
                          message.c_str(), tree, 2, parents));
  // Clears the mark that `git_merge` left. Otherwise the repository would still count as in the
  // middle of a merge.
  check(git_repository_state_cleanup(repo));
  return hex(id);
}

std::string pull(const Job& job, Transfer& transfer) {
  const Repository repo = open(job.folder);
  const Remote remote = remote_named(repo.get(), job);
  const std::string branch = named_or_current_branch(job, repo.get());
  // The branch that receives, which may differ from the one fetched: on "topic", pulling "main"
  // brings "origin/main" into "topic".
  const std::string local = "refs/heads/" + current_branch(repo.get());
  fetch_from(remote.get(), branch, transfer);

  const std::string from = fmt::format("{}/{}", git_remote_name(remote.get()), branch);
  const std::optional<git_oid> theirs_id = id_of(repo.get(), "refs/remotes/" + from);
  if (!theirs_id) throw Failure(fmt::format("pull: the remote has no branch {}", branch));
  git_annotated_commit* annotated = nullptr;
  check(git_annotated_commit_lookup(&annotated, repo.get(), &*theirs_id));
  const AnnotatedCommit theirs(annotated);

  git_merge_analysis_t analysis;
  git_merge_preference_t preference;
  const git_annotated_commit* heads[] = {theirs.get()};
  check(git_merge_analysis(&analysis, &preference, repo.get(), heads, 1));
  // Also the case when the local branch is ahead. HEAD has a commit here, as a branch without one
  // is reported as unborn.
  if (analysis & GIT_MERGE_ANALYSIS_UP_TO_DATE) return hex(*id_of(repo.get(), "HEAD"));

  const Commit target = commit_of(repo.get(), *theirs_id);
  // Tested before the fast-forward, which the library reports for an unborn branch too: that step
  // looks up the local branch, and here it has yet to be created.
  if (analysis & GIT_MERGE_ANALYSIS_UNBORN) {
    check_out(repo.get(), target.get());
    git_reference* made = nullptr;
    check(git_reference_create(&made, repo.get(), local.c_str(), &*theirs_id, 0, "pull"));
    git_reference_free(made);
    return hex(*theirs_id);
  }
  if ((analysis & GIT_MERGE_ANALYSIS_FASTFORWARD) &&
      !(preference & GIT_MERGE_PREFERENCE_NO_FASTFORWARD)) {
    // Files before the reference: if local changes stop the checkout, the branch still names its
    // old commit.
    check_out(repo.get(), target.get());
    git_reference* ref = nullptr;
    check(git_reference_lookup(&ref, repo.get(), local.c_str()));
    const Reference owned(ref);
    git_reference* moved = nullptr;
    // Yields a new handle for the moved reference and leaves the old one valid, so both need
    // freeing.
    check(git_reference_set_target(&moved, ref, &*theirs_id, "pull: fast-forward"));
    git_reference_free(moved);
    return hex(*theirs_id);
  }
  // Reached when the histories have parted or the configuration rules out fast-forwards. With
  // "only fast-forward" configured, no merge commit may be made either.
  if (preference & GIT_MERGE_PREFERENCE_FASTFORWARD_ONLY) {
    throw Failure(fmt::format("pull: {} cannot be fast-forwarded to", from));
  }
  const Commit ours = commit_of(repo.get(), *id_of(repo.get(), "HEAD"));
  return merge(repo.get(), branch, ours.get(), theirs.get(), from);
}

std::string push(const Job& job, Transfer& transfer) {
  const Repository repo = open(job.folder);
  const Remote remote = remote_named(repo.get(), job);
  const std::string branch = named_or_current_branch(job, repo.get());
  git_push_options options;
  check(git_push_options_init(&options, GIT_PUSH_OPTIONS_VERSION));
  options.callbacks = callbacks_for(transfer);
  // Without a leading "+", so a push that would drop commits from the remote branch is turned down
  // instead of forced.
  std::string refspec = fmt::format("refs/heads/{0}:refs/heads/{0}", branch);
  char* refspecs[] = {refspec.data()};
  const git_strarray listed{.strings = refspecs, .count = 1};
  check(git_remote_push(remote.get(), &listed, &options));
  // The push call can succeed although the remote refused the reference, so the note left by the
  // callback decides.
  if (!transfer.refused.empty()) {
    throw Failure(fmt::format("the remote refused {}", transfer.refused));
  }
  return "refs/heads/" + branch;
}

}  // namespace

std::string run(const Job& job, const std::function<void(std::string)>& progress,
                const std::stop_token& stop) {
  Transfer transfer{.progress = progress, .stop = stop};
  // Holds for every command, even one that ignores its arguments: two needless ones pass, a third
  // fails.
  if (job.arguments.size() > 2) throw Failure(fmt::format("{}: too many arguments", job.command));
  if (job.command == "clone") return clone(job, transfer);
  if (job.command == "status") return status(job);
  if (job.command == "add") return add(job);
  if (job.command == "commit") return commit(job);
  if (job.command == "checkout") return checkout(job);
  if (job.command == "fetch") return fetch(job, transfer);
  if (job.command == "pull") return pull(job, transfer);
  if (job.command == "push") return push(job, transfer);
  throw Failure(fmt::format("not a git command here: {}", job.command));
}

}  // namespace lanchuan::git
