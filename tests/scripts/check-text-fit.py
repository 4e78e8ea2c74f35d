#!/usr/bin/env python3
"""Renders every built screen in one UI language offscreen and fails when a text on it is cut.

    check-text-fit.py SCREENSHOT_TOOL CULTURE [--only NAME]

The screenshot tool lays each screen out as the app does (in-memory services, a demo library)
and, with --check-text-fit, lists every text item that is elided where its QML does not mark it
`mayElide` (a file or user name may elide by design, a label or button text may not), that is
wider or taller than its box, or that reaches beyond the side of a box that clips it (a row that
scrolls sideways hides it). A translation that is longer than its English source then shows up
here, in the language that has it, before a user sees it cut.
"""

import subprocess
import sys

SIGNED_IN = ["--signed-in"]
# The demo library answers within the second; its rows are on screen by then.
LIBRARY = SIGNED_IN + ["--stub-library", "--route", "/transcriptions", "--wait", "1000"]
# The editor over a demo recording, in a state.
EDITOR = SIGNED_IN + ["--stub-editor", "--route", "/transcript/demo", "--wait", "800", "--editor-state"]

# The screens and states that exist, each a name and the tool's arguments.
SCREENS = [
    ("login", ["--login-state", "idle"]),
    ("login waiting", ["--login-state", "waiting"]),
    ("login error", ["--login-state", "error"]),
    ("login offline", ["--login-state", "offline"]),
    ("login session ended", ["--login-state", "session-ended"]),
    ("dashboard", SIGNED_IN + ["--route", "/"]),
    ("sidebar collapsed", SIGNED_IN + ["--sidebar", "collapsed"]),
    ("sidebar menu", SIGNED_IN + ["--sidebar", "menu"]),
    ("language picker", SIGNED_IN + ["--sidebar", "language-picker"]),
    ("not found", SIGNED_IN + ["--route", "/no-such-page"]),
    ("library", LIBRARY),
    ("library bulk bar", LIBRARY + ["--library-select", "2"]),
    ("library delete question", LIBRARY + ["--library-select", "3", "--library-dialog", "delete"]),
    ("library new folder", LIBRARY + ["--library-dialog", "folder"]),
    ("library move", LIBRARY + ["--library-dialog", "move"]),
    ("library tags", LIBRARY + ["--library-dialog", "tags"]),
    ("export picker", SIGNED_IN + ["--dialog", "export-picker"]),
    ("file open dialog", SIGNED_IN + ["--dialog", "file-open"]),
    ("file save dialog", SIGNED_IN + ["--dialog", "file-save"]),
    ("share link", SIGNED_IN + ["--dialog", "share-link"]),
    ("share create", SIGNED_IN + ["--dialog", "share-create"]),
    ("share revoke", SIGNED_IN + ["--dialog", "share-revoke"]),
    ("share error", SIGNED_IN + ["--dialog", "share-error"]),
    ("editor processing", EDITOR + ["processing"]),
    ("editor draft offer", EDITOR + ["draft"]),
    ("editor save first", EDITOR + ["save-first"]),
    ("editor audio loading", EDITOR + ["loading-audio"]),
    ("upload preparing", SIGNED_IN + ["--upload-card", "preparing"]),
    ("upload sending", SIGNED_IN + ["--upload-card", "sending"]),
    ("upload queue", SIGNED_IN + ["--upload-card", "queue"]),
    ("upload processing", SIGNED_IN + ["--upload-card", "processing"]),
    ("recorder", SIGNED_IN + ["--route", "/recorder"]),
    ("recorder recording", SIGNED_IN + ["--route", "/recorder", "--recorder", "recording"]),
    ("recorder paused", SIGNED_IN + ["--route", "/recorder", "--recorder", "paused"]),
    ("recordings", SIGNED_IN + ["--route", "/recordings", "--demo-recordings"]),
    ("translation single", SIGNED_IN + ["--route", "/live", "--translation", "single"]),
    ("translation multi drawer", SIGNED_IN + ["--route", "/live", "--translation", "multi-drawer"]),
    ("organization create", SIGNED_IN + ["--stub-org", "none", "--route", "/organization", "--wait", "800"]),
    ("organization overview", SIGNED_IN + ["--stub-org", "founder", "--route", "/organization", "--wait", "800"]),
    ("organization members", SIGNED_IN + ["--stub-org", "founder", "--route", "/organization", "--wait", "800",
                                          "--org-tab", "members"]),
    ("organization billing", SIGNED_IN + ["--stub-org", "member", "--route", "/organization", "--wait", "800",
                                          "--org-tab", "billing"]),
    ("organization settings", SIGNED_IN + ["--stub-org", "member", "--route", "/organization", "--wait", "800",
                                           "--org-tab", "settings"]),
    ("recordings uploading", SIGNED_IN + ["--route", "/recordings", "--demo-recordings", "--recordings-uploading"]),
    ("organization failed", SIGNED_IN + ["--stub-org", "failed", "--route", "/organization", "--wait", "800"]),
    ("organization remove member", SIGNED_IN + ["--stub-org", "founder", "--route", "/organization", "--wait", "800",
                                                "--org-tab", "members", "--org-dialog", "remove-member"]),
    ("organization cancel invite", SIGNED_IN + ["--stub-org", "admin", "--route", "/organization", "--wait", "800",
                                                "--org-tab", "members", "--org-dialog", "cancel-invite"]),
    ("recordings rename", SIGNED_IN + ["--route", "/recordings", "--demo-recordings", "--recordings-dialog", "rename"]),
    ("settings", SIGNED_IN + ["--route", "/settings"]),
    ("profile", SIGNED_IN + ["--route", "/profile"]),
    ("billing", SIGNED_IN + ["--route", "/billing"]),
    ("vocabulary", SIGNED_IN + ["--route", "/vocabulary"]),
    ("vocabulary dialog", SIGNED_IN + ["--route", "/vocabulary", "--vocabulary-dialog"]),
    ("vocabulary words", SIGNED_IN + ["--route", "/vocabulary", "--stub-vocabulary", "words"]),
    ("vocabulary failed", SIGNED_IN + ["--route", "/vocabulary", "--stub-vocabulary", "failed"]),
    ("vocabulary dialog loading", SIGNED_IN + ["--route", "/vocabulary", "--stub-vocabulary", "loading",
                                               "--vocabulary-dialog"]),
    ("vocabulary dialog failed", SIGNED_IN + ["--route", "/vocabulary", "--stub-vocabulary", "failed",
                                              "--vocabulary-dialog"]),
]


def main():
    args = sys.argv[1:]
    if len(args) not in (2, 4):
        print(__doc__, file=sys.stderr)
        return 2
    tool, culture = args[0], args[1]
    only = args[3] if len(args) == 4 and args[2] == "--only" else None
    failures = 0
    for name, extra in SCREENS:
        if only and name != only:
            continue
        command = [tool, "--check-text-fit", "--locale", culture, "--size", "1280x800"] + extra
        run = subprocess.run(command, capture_output=True, text=True, timeout=120)
        if run.returncode != 0:
            failures += 1
            cut = [line for line in run.stderr.splitlines() if "cut text" in line]
            print(f"{culture} {name}: exit {run.returncode}", file=sys.stderr)
            for line in cut or run.stderr.splitlines()[-10:]:
                print(f"    {line}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
