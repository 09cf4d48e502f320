#!/usr/bin/python3
"""Makes the screenshot of the README and the manual: runs the install test, which installs
the build into a temporary prefix, starts the editor from the installed launcher under a
private X server and composes the sample map with real clicks and keys, and copies the
window it saved. Run from the repository after a build:

    QEV_BUILD_DIR=build /usr/bin/python3 docs/make-screenshots.py
"""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TEST = os.path.join(HERE, "..", "tests", "e2e", "test_install.py")


def main():
    build = os.path.abspath(os.environ.get("QEV_BUILD_DIR", "build"))
    with tempfile.TemporaryDirectory(prefix="qev-screenshots-") as folder:
        env = dict(os.environ, QEV_BUILD_DIR=build, QEV_BIN_DIR=os.path.join(build, "bin"),
                   QEV_SCREENSHOT_DIR=folder, LANG="C.UTF-8")
        subprocess.run([sys.executable, TEST, "InstalledEditorTest"], env=env, check=True)
        for path in (os.path.join(HERE, "window.png"),
                     os.path.join(HERE, "..", "assets", "manual", "img", "window.png")):
            shutil.copyfile(os.path.join(folder, "window.png"), path)
            print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
