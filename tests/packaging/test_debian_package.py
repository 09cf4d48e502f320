#!/usr/bin/python3
"""The Debian package made by `cpack -G DEB` from a build folder: its fields, lintian's
verdict, and a real install and removal with dpkg into a private root, so the machine's
own packages are left alone.

Environment: QEV_BUILD_DIR (the build folder; its CPackConfig.cmake is used) and
QEV_CPACK (the cpack to run; default: cpack on PATH).
"""

import glob
import os
import shutil
import subprocess
import tempfile
import unittest

PACKAGE = "qevoltrek"
PROGRAM_FOLDER = "usr/lib/qevoltrek"
# What must be in the package besides the program folder, relative to the root.
DESKTOP_FILES = (
    "usr/bin/qevoltrek", "usr/bin/qesendkey",
    "usr/share/applications/jp.pellwick.qevoltrek.desktop",
    "usr/share/metainfo/jp.pellwick.qevoltrek.metainfo.xml",
    "usr/share/icons/hicolor/scalable/apps/jp.pellwick.qevoltrek.svg",
    "usr/share/icons/hicolor/256x256/apps/jp.pellwick.qevoltrek.png",
    "usr/share/doc/qevoltrek/copyright", "usr/share/doc/qevoltrek/changelog.gz")


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def files_under(root):
    """Files and links under root (relative paths), folders left out."""
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


class DebianPackageTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="qev-package-")
        build = os.environ["QEV_BUILD_DIR"]
        subprocess.run([os.environ.get("QEV_CPACK", "cpack"), "-G", "DEB", "--config",
                        os.path.join(build, "CPackConfig.cmake"), "-B", cls.work],
                       check=True, stdout=subprocess.DEVNULL)
        (cls.deb,) = glob.glob(os.path.join(cls.work, PACKAGE + "_*.deb"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def field(self, name):
        return run(["dpkg-deb", "--field", self.deb, name], check=True).stdout.strip()

    def test_fields_and_dependencies(self):
        self.assertEqual(self.field("Package"), PACKAGE)
        self.assertEqual(self.field("Section"), "graphics")
        depends = [d.split()[0] for d in self.field("Depends").split(", ")]
        # Found by dpkg-shlibdeps in the executables and the printing module ...
        for library in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                        "libqt6printsupport6", "libxcb1"):
            self.assertIn(library, depends)
        # ... and named because nothing links them.
        for package in ("fonts-ipafont-gothic", "fonts-ipafont-mincho"):
            self.assertIn(package, depends)
        for package in ("xfonts-efont-unicode", "xfonts-efont-unicode-ib", "qt6-translations-l10n"):
            self.assertIn(package, self.field("Recommends"))

    def test_lintian_finds_no_error(self):
        result = run(["lintian", "--allow-root", "--no-tag-display-limit", self.deb])
        errors = [line for line in result.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual(errors, [], result.stdout + result.stderr)

    def test_installs_and_removes_cleanly(self):
        root = os.path.join(self.work, "root")
        admin = os.path.join(root, "var", "lib", "dpkg")
        for folder in ("info", "updates", "triggers"):
            os.makedirs(os.path.join(admin, folder))
        for name in ("status", "available"):
            open(os.path.join(admin, name), "w").close()
        # The root holds no other package, so the dependencies cannot be met there.
        dpkg = ["dpkg", "--root=" + root, "--force-depends", "--force-not-root",
                "--force-script-chrootless", "--log=/dev/null"]

        before = files_under(root)
        result = run(dpkg + ["--install", self.deb])
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        landed = files_under(root) - before
        for path in DESKTOP_FILES:
            self.assertIn(path, landed)
        for name in ("qevoltrek", "qesendkey", "qevdecode", "qevprint.so", "amapiconA0.bmp",
                     "amapiconA0.txt", "amapiconB0.bmp", "amapiconB0.txt", "voltrek.htm",
                     "voltrek_img/window.png"):
            self.assertIn(os.path.join(PROGRAM_FOLDER, name), landed)
        # The launchers lead into the program folder.
        self.assertEqual(os.path.realpath(os.path.join(root, "usr/bin/qesendkey")),
                         os.path.join(root, PROGRAM_FOLDER, "qesendkey"))
        with open(os.path.join(root, "usr/bin/qevoltrek")) as launcher:
            self.assertIn("/../lib/qevoltrek/qevoltrek", launcher.read())

        result = run(dpkg + ["--purge", PACKAGE])
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        left = {path for path in files_under(root) - before
                if not path.startswith("var/lib/dpkg/")}
        self.assertEqual(left, set())
        self.assertFalse(os.path.exists(os.path.join(root, PROGRAM_FOLDER)))


if __name__ == "__main__":
    unittest.main(verbosity=2)
