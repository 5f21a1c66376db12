#!/usr/bin/env python3
"""Turns assets/ and the generators into the resources that the game loads.

    build.py OUTPUT_FOLDER

The game finds a resource through OUTPUT_FOLDER/index.tsv, one line each:

    picture  key  file  width  height  border  sub-sprites
    sound    key  file
    file     key  file

Files that a generator gives a label are also listed in OUTPUT_FOLDER/catalogue.json, the asset catalogue's table.

Only what has changed since the last run is built again.
"""
import array
import hashlib
import importlib
import io
import json
import os
import re
import subprocess
import sys
import wave
from concurrent.futures import Future, ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
ASSETS = TOOLS.parent.parent / "assets"
CATALOGUE_VERSION = 1  # A downloaded table is used only while its version is above this one.
sys.dont_write_bytecode = True


def digest(*pieces):
    return hashlib.sha256(b"\0".join(pieces)).hexdigest()


class Output:
    """What a generator's `generate(out)` writes to. Keys are resource paths, without an extension."""

    def __init__(self, folder, earlier):
        self._folder = folder
        self._earlier = {entry["file"]: entry["hash"] for entry in earlier}
        self._unrendered = []
        self.entries = []

    def svg(self, key, text):
        """A picture of the SVG's own size. The root's `data-border` and `data-sprites` describe its sprites."""
        root = dict(re.findall(r'([\w-]+)\s*=\s*["\']([^"\']*)["\']', re.search(r"<svg\b[^>]*>", text)[0]))
        width, height = (str(round(float(root[side].removesuffix("px")))) for side in ("width", "height"))
        details = [width, height, root.get("data-border", "0 0 0 0"), " ".join(root.get("data-sprites", "").split())]
        if path := self._claim("picture", key, ".qoi", text.encode(), details):
            self._unrendered.append((path, width, height, text))

    def sound(self, key, samples, rate=22050):
        """A mono clip of samples in -1..1."""
        if max(map(abs, samples)) > 1:
            raise ValueError(f"the sound {key} clips")
        data = io.BytesIO()
        with wave.open(data, "wb") as clip:
            clip.setparams((1, 2, rate, 0, "NONE", ""))
            clip.writeframes(array.array("h", [round(sample * 32767) for sample in samples]).tobytes())
        self._write("sound", key, ".wav", data.getvalue())

    def file(self, key, extension, data, label=None):
        """Any other data, as bytes or text. With a label it is also an asset of the catalogue."""
        data = data.encode() if isinstance(data, str) else data
        self._write("file", key, extension, data)
        if label:
            self.entries[-1]["asset"] = dict(key=key, file=key + extension, label=label, size=len(data),
                                             sha256=digest(data))

    def render(self):
        def rasterise(path, width, height, text):
            # The game reads QOI, which decodes several times as fast as PNG. The PNG stays beside it, to be looked at.
            png = path.with_suffix(".png")
            subprocess.run(["rsvg-convert", "-w", width, "-h", height, "-o", png], input=text.encode(), check=True)
            subprocess.run(["qoiconv", png, path], check=True)

        with ThreadPoolExecutor(2) as pool:
            list(pool.map(lambda picture: rasterise(*picture), self._unrendered))

    def _write(self, kind, key, extension, data):
        if path := self._claim(kind, key, extension, data):
            path.write_bytes(data)

    def _claim(self, kind, key, extension, source, details=()):
        """Lists a resource, and returns its path unless the file is up to date."""
        file = key + extension
        entry = {"file": file, "hash": digest(source), "row": [kind, key, file, *details]}
        self.entries.append(entry)
        path = self._folder / file
        if self._earlier.get(file) == entry["hash"] and path.exists():
            return None
        path.parent.mkdir(parents=True, exist_ok=True)
        return path


def build_source(source, folder, earlier):
    out = Output(folder, earlier)
    try:
        if source.suffix == ".py":
            importlib.import_module(f"generators.{source.stem}").generate(out)
        else:
            key = source.relative_to(ASSETS).with_suffix("").as_posix()
            if source.suffix == ".svg":
                out.svg(key, source.read_text(encoding="utf-8"))
            else:
                out.file(key, source.suffix, source.read_bytes())
        out.render()
    except Exception as error:
        raise RuntimeError(f"cannot build {source}") from error
    return out.entries


def inputs_of(source, seen):
    """The bytes of a source and, for a generator, of the modules of ours that it imports."""
    seen.add(source)
    data = source.read_bytes()
    yield data
    if source.suffix == ".py":
        imports = re.findall(r"^\s*(?:from\s+(\S+)\s+)?import\s+(\([^)]*\)|.*)", data.decode(), re.M)
        names = set(re.findall(r"\w+", " ".join(" ".join(statement) for statement in imports)))
        for module in sorted(TOOLS.glob("*/**/*.py")):
            if module not in seen and (module.stem in names or module.parent.name in names - {"kit", "generators"}):
                yield from inputs_of(module, seen)


class InPlace:
    """Runs each job as it is submitted, in this process: the pool to fall back on."""

    def __enter__(self):
        return self

    def __exit__(self, *details):
        return False

    def submit(self, function, *arguments):
        job = Future()
        try:
            job.set_result(function(*arguments))
        except Exception as error:
            job.set_exception(error)
        return job


def source_pool():
    """Processes to build the sources side by side, or this one alone where they cannot share a lock: their locks
    live in /dev/shm, which a chroot may lack or leave to root."""
    try:
        return ProcessPoolExecutor(max(1, os.cpu_count() // 2))
    except OSError as error:
        print(f"build.py: building the assets in one process, since /dev/shm takes no lock here ({error})",
              file=sys.stderr)
        return InPlace()


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    state_file = folder.with_name(folder.name + ".json")
    index_file = folder / "index.tsv"
    before = json.loads(state_file.read_text()) if state_file.exists() and index_file.exists() else {}

    sources = sorted(TOOLS.glob("generators/*.py")) + sorted(path for path in ASSETS.rglob("*") if path.is_file())
    this_script = Path(__file__).read_bytes()
    after, jobs = {}, {}
    with source_pool() as pool:
        for source in sources:
            name = source.relative_to(ASSETS.parent).as_posix()
            earlier = before.get(name, {"hash": "", "entries": []})
            after[name] = {"hash": digest(this_script, *inputs_of(source, set())), "entries": earlier["entries"]}
            if after[name]["hash"] != earlier["hash"]:
                jobs[name] = pool.submit(build_source, source, folder, earlier["entries"])
        for name, job in jobs.items():
            after[name]["entries"] = job.result()
    if after == before and index_file.exists():
        return

    entries = {}
    for entry in (entry for source in after.values() for entry in source["entries"]):
        if entries.setdefault(entry["file"], entry) is not entry:
            sys.exit(f"two sources make {entry['file']}")
    for entry in (entry for source in before.values() for entry in source["entries"]):
        if entry["file"] not in entries:
            (folder / entry["file"]).unlink(missing_ok=True)
    index_file.write_text("".join("\t".join(entries[file]["row"]) + "\n" for file in sorted(entries)), encoding="utf-8")
    assets = [entries[file]["asset"] for file in sorted(entries) if "asset" in entries[file]]
    (folder / "catalogue.json").write_text(json.dumps({"version": CATALOGUE_VERSION, "assets": assets}, indent=2))
    state_file.write_text(json.dumps(after))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]).resolve())
