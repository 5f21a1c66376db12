"""Writes a tree of rigid parts and its clips as a binary glTF file."""

import json
import struct
from dataclasses import dataclass, field

from .mesh import Mesh, add, quaternion

_FLOAT = 5126
_KINDS = {1: "SCALAR", 3: "VEC3", 4: "VEC4"}


@dataclass
class Part:
    """A joint at `position` in its parent, turned by `turn` degrees at rest."""

    name: str
    position: tuple = (0, 0, 0)
    mesh: Mesh = None
    turn: tuple = (0, 0, 0)
    children: list = field(default_factory=list)


def _linear(colour):
    """glTF keeps vertex colours in linear light."""
    return tuple((int(colour[at:at + 2], 16) / 255) ** 2.2 for at in (1, 3, 5))


def _chunk(kind, data, filler):
    data += filler * (-len(data) % 4)
    return struct.pack("<I4s", len(data), kind) + data


class Model:
    """Clips map a name to tracks (part name, "turn" | "move" | "scale", [(seconds, (x, y, z))]).

    Turns and moves are added to the part's rest pose.
    """

    def __init__(self, root, clips):
        self._data = bytearray()
        self._json = {"asset": {"version": "2.0"}, "bufferViews": [], "accessors": [], "meshes": [], "nodes": []}
        self._parts = {}
        self._add_part(root)
        self._json["animations"] = [self._clip(name, tracks) for name, tracks in clips.items()]

    def binary(self, name, turns):
        """The file of a model called `name` that stands turned by each of `turns`, the outermost first."""
        nodes = list(self._json["nodes"])  # The root part is the last of them.
        for turn in reversed(turns):
            nodes.append({"rotation": quaternion(*turn), "children": [len(nodes) - 1]})
        document = dict(self._json, nodes=nodes, scene=0, scenes=[{"name": name, "nodes": [len(nodes) - 1]}],
                        buffers=[{"byteLength": len(self._data)}])
        body = _chunk(b"JSON", json.dumps(document, separators=(",", ":")).encode(), b" ")
        body += _chunk(b"BIN\0", bytes(self._data), b"\0")
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body

    def _append(self, table, entry):
        self._json[table].append(entry)
        return len(self._json[table]) - 1

    def _accessor(self, rows):
        values = [value for row in rows for value in row]
        view = self._append("bufferViews", {"buffer": 0, "byteOffset": len(self._data), "byteLength": 4 * len(values)})
        self._data += struct.pack(f"<{len(values)}f", *values)
        columns = list(zip(*rows))
        return self._append("accessors", {
            "bufferView": view, "componentType": _FLOAT, "count": len(rows), "type": _KINDS[len(columns)],
            "min": [min(column) for column in columns], "max": [max(column) for column in columns]})

    def _add_part(self, part):
        node = {"name": part.name, "translation": part.position, "rotation": quaternion(*part.turn)}
        if part.mesh:
            points, normals, colours = zip(*part.mesh.corners())
            attributes = {"POSITION": self._accessor(points), "NORMAL": self._accessor(normals),
                          "COLOR_0": self._accessor([_linear(colour) for colour in colours])}
            node["mesh"] = self._append("meshes", {"primitives": [{"attributes": attributes}]})
        if part.children:
            node["children"] = [self._add_part(child) for child in part.children]
        index = self._append("nodes", node)
        self._parts[part.name] = index, part
        return index

    def _clip(self, name, tracks):
        samplers, channels = [], []
        for part_name, kind, keys in tracks:
            index, part = self._parts[part_name]
            path, convert = {"turn": ("rotation", lambda value: quaternion(*add(part.turn, value))),
                             "move": ("translation", lambda value: add(part.position, value)),
                             "scale": ("scale", tuple)}[kind]
            channels.append({"sampler": len(samplers), "target": {"node": index, "path": path}})
            samplers.append({"input": self._accessor([(seconds,) for seconds, _ in keys]),
                             "output": self._accessor([convert(value) for _, value in keys])})
        return {"name": name, "samplers": samplers, "channels": channels}
