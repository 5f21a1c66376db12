"""Low-poly solids with one colour a face. Right-handed: y is up and a figure looks along +z."""

import math


def add(a, b):
    return tuple(p + q for p, q in zip(a, b))


def sub(a, b):
    return tuple(p - q for p, q in zip(a, b))


def times(a, factor):
    return tuple(p * factor for p in a)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    length = math.hypot(*a)
    return times(a, 1 / length) if length else a


def quaternion(x=0, y=0, z=0):
    """The turn about z, then x, then y by the given degrees, as (x, y, z, w)."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(math.radians(a) / 2), math.cos(math.radians(a) / 2)) for a in (x, y, z))
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)


class Mesh:
    """Points and triangles (a, b, c, colour), wound counter-clockwise as seen from outside."""

    def __init__(self, points=(), faces=()):
        self.points, self.faces = list(points), list(faces)

    def __add__(self, other):
        base = len(self.points)
        shifted = [(a + base, b + base, c + base, colour) for a, b, c, colour in other.faces]
        return Mesh(self.points + other.points, self.faces + shifted)

    def moved(self, x=0, y=0, z=0):
        return Mesh((add(p, (x, y, z)) for p in self.points), self.faces)

    def scaled(self, x=1, y=1, z=1):
        faces = self.faces if x * y * z > 0 else [(a, c, b, colour) for a, b, c, colour in self.faces]
        return Mesh(((p[0] * x, p[1] * y, p[2] * z) for p in self.points), faces)

    def turned(self, x=0, y=0, z=0):
        *axis, w = quaternion(x, y, z)
        return Mesh((add(p, times(cross(axis, add(cross(axis, p), times(p, w))), 2)) for p in self.points), self.faces)

    def paired(self):
        """The mesh together with its mirror image across x = 0."""
        return self + self.scaled(x=-1)

    def corners(self, softness=0.55):
        """(point, normal, colour) of every triangle corner. Softness 0 shades facets flat and 1 hides them."""
        flat = [cross(sub(self.points[b], self.points[a]), sub(self.points[c], self.points[a]))
                for a, b, c, _ in self.faces]
        smooth = [(0, 0, 0)] * len(self.points)
        for face, normal in zip(self.faces, flat):
            for index in face[:3]:
                smooth[index] = add(smooth[index], normal)
        for face, normal in zip(self.faces, flat):
            if math.hypot(*normal) > 1e-10:
                facet = times(unit(normal), 1 - softness)
                for index in face[:3]:
                    yield self.points[index], unit(add(facet, times(unit(smooth[index]), softness))), face[3]


def union(meshes):
    return sum(meshes, Mesh())


def _skin(rings, colours):
    """Joins rings of equal length; the band after ring n takes colour n."""
    count = len(rings[0])
    faces = []
    for band, colour in zip(range(len(rings) - 1), colours):
        for step in range(count):
            a, b = band * count + step, band * count + (step + 1) % count
            faces += [(a, b, b + count, colour), (a, b + count, a + count, colour)]
    return Mesh((point for ring in rings for point in ring), faces)


def _circle(sides):
    return [(math.sin(math.tau * step / sides), math.cos(math.tau * step / sides)) for step in range(sides)]


def lathe(profile, sides=10):
    """Spins rows of (y, radius, colour), given from the bottom up, around the y axis."""
    rings = [[(radius * s, y, radius * c) for s, c in _circle(sides)] for y, radius, _ in profile]
    return _skin(rings, [row[2] for row in profile])


def ball(x, y, z, colour, sides=8):
    """An ellipsoid with the given radii."""
    rows = sides * 3 // 4
    angles = [math.pi * row / rows for row in range(rows + 1)]
    return lathe([(-math.cos(a), math.sin(a), colour) for a in angles], sides).scaled(x, y, z)


def spike(radius, height, colour, sides=5):
    return lathe([(0, 0, colour), (0, radius, colour), (height, 0, colour)], sides)


def tube(path, sides=6):
    """Sweeps rows of (point, radius, colour). The path must not run along x for long: its rings would twist."""
    rings = []
    for index, (point, radius, _) in enumerate(path):
        along = unit(sub(path[min(index + 1, len(path) - 1)][0], path[max(index - 1, 0)][0]))
        front = unit(cross((1, 0, 0), along))
        side = cross(along, front)
        rings.append([add(point, add(times(side, radius * s), times(front, radius * c))) for s, c in _circle(sides)])
    return _skin(rings, [row[2] for row in path])


def oval(x, y, width, height, corners=12):
    """A counter-clockwise outline for `decal`."""
    return [(x + width * c, y + height * s) for s, c in _circle(corners)]


def decal(radii, outline, colour, layer=1):
    """Paints a counter-clockwise outline of (yaw, pitch) degrees on an ellipsoid; higher layers lie on top."""

    def lay(yaw, pitch):
        yaw, pitch = math.radians(yaw), math.radians(pitch)
        direction = (math.sin(yaw) * math.cos(pitch), math.sin(pitch), math.cos(yaw) * math.cos(pitch))
        return tuple(d * (r + 0.004 * layer) for d, r in zip(direction, radii))

    middle = times(tuple(map(sum, zip(*outline))), 1 / len(outline))
    steps = math.ceil(max(math.dist(corner, middle) for corner in outline) / 12)
    rings = [[lay(*add(middle, times(sub(corner, middle), step / steps))) for corner in outline]
             for step in range(steps, -1, -1)]
    return _skin(rings, [colour] * steps)
