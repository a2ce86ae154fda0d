"""Small drawing kit for the game's flat vector sprites.

Every sprite is a function that draws into a Draw; the kit writes plain SVG that
SDL2_image's nanosvg loader reads: paths, rects, circles, ellipses, polygons,
lines, groups with transforms and a few gradients. No filters, masks or text.
"""
import math
import os

# The palette: every colour a sprite uses comes from here (or a shade of it).
PALETTE = {
    "ink": "#23263a",      # darkest outline / text-like marks
    "shadow": "#1b1d2e",   # flat drop shadows (drawn with opacity)
    "white": "#fbfbf6",
    "cream": "#fff1d0",
    "steel": "#8a97ad",
    "iron": "#5b6780",
    "slate": "#3c465e",
    "red": "#e8475a",
    "orange": "#f7893b",
    "yellow": "#ffd23f",
    "gold": "#f6b828",
    "lime": "#a5d94a",
    "green": "#4cb85f",
    "teal": "#2ec4b6",
    "cyan": "#5ed3f3",
    "blue": "#3a86ff",
    "indigo": "#5e60ce",
    "purple": "#9b5de5",
    "pink": "#f15bb5",
    "brown": "#a26a3d",
    "tan": "#e3b878",
    "sand": "#f0d9a0",
    "grass": "#6cc04a",
    "snow": "#e9f4fb",
    "lava": "#ff6a2b",
    "basalt": "#4a3f4f",
}


class _Palette(dict):
    """Palette lookup that passes hex colours through unchanged."""

    def __missing__(self, key):
        if isinstance(key, str) and key.startswith("#"):
            return key
        raise KeyError(key)


PALETTE = _Palette(PALETTE)
P = PALETTE
SHADOW_OPACITY = 0.28


def _rgb(c):
    c = P.get(c, c).lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def light(c, t=0.38):
    return mix(c, "#ffffff", t)


def dark(c, t=0.32):
    return mix(c, "#141626", t)


def outline(c):
    """The outline of a fill: the same hue, much darker."""
    return mix(c, "#141626", 0.58)


def col(c):
    return P.get(c, c)


def fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


class Draw:
    """Collects SVG elements. Fills name palette colours or hex values.

    stroke="auto" draws the darker outline of the fill; stroke=None draws none.
    """

    def __init__(self, w, h, sw=2.5, mono=None):
        self.w, self.h, self.sw = w, h, sw
        self.mono = mono  # a colour: draw a flat silhouette of it (hit flashes), no shadows
        self.out = []
        self.defs = []
        self._ids = 0

    # -- plumbing -------------------------------------------------------
    def _paint(self, fill, stroke, sw, opacity, extra):
        a = {}
        a["fill"] = "none" if fill in (None, "none") else col(fill)
        if stroke == "auto":
            stroke = outline(col(fill)) if fill not in (None, "none") else P["ink"]
        if stroke:
            a["stroke"] = col(stroke)
            a["stroke-width"] = fmt(self.sw if sw is None else sw)
            a["stroke-linejoin"] = "round"
            a["stroke-linecap"] = "round"
        if opacity is not None and opacity < 1:
            a["opacity"] = fmt(float(opacity))
        a.update(extra)
        return a

    def el(self, tag, geom, fill, stroke, sw, opacity, extra):
        if self.mono:
            if fill == "shadow":
                return
            fill = self.mono if fill not in (None, "none") else fill
            stroke = self.mono if stroke else None
            opacity = None
        attrs = dict(geom)
        attrs.update(self._paint(fill, stroke, sw, opacity, extra))
        s = " ".join('%s="%s"' % (k.replace("_", "-"), fmt(v)) for k, v in attrs.items())
        self.out.append("<%s %s/>" % (tag, s))

    def raw(self, text):
        self.out.append(text)

    def begin(self, transform=None, opacity=None):
        a = []
        if transform:
            a.append('transform="%s"' % transform)
        if opacity is not None:
            a.append('opacity="%s"' % fmt(float(opacity)))
        self.out.append("<g %s>" % " ".join(a) if a else "<g>")

    def end(self):
        self.out.append("</g>")

    # -- shapes ---------------------------------------------------------
    def rect(self, x, y, w, h, fill, rx=0, stroke="auto", sw=None, opacity=None, **extra):
        g = {"x": x, "y": y, "width": w, "height": h}
        if rx:
            g["rx"] = rx
            g["ry"] = rx
        self.el("rect", g, fill, stroke, sw, opacity, extra)

    def circle(self, cx, cy, r, fill, stroke="auto", sw=None, opacity=None, **extra):
        self.el("circle", {"cx": cx, "cy": cy, "r": r}, fill, stroke, sw, opacity, extra)

    def ellipse(self, cx, cy, rx, ry, fill, stroke="auto", sw=None, opacity=None, **extra):
        self.el("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, fill, stroke, sw, opacity, extra)

    def path(self, d, fill, stroke="auto", sw=None, opacity=None, **extra):
        self.el("path", {"d": d}, fill, stroke, sw, opacity, extra)

    def poly(self, pts, fill, stroke="auto", sw=None, opacity=None, **extra):
        s = " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
        self.el("polygon", {"points": s}, fill, stroke, sw, opacity, extra)

    def line(self, x1, y1, x2, y2, stroke, sw=None, opacity=None):
        self.el("line", {"x1": x1, "y1": y1, "x2": x2, "y2": y2}, None, stroke, sw, opacity, {})

    def polyline(self, pts, stroke, sw=None, opacity=None):
        s = " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
        self.el("polyline", {"points": s}, None, stroke, sw, opacity, {})

    # -- shadows: flat darker shapes under the object -------------------
    def shadow_ellipse(self, cx, cy, rx, ry, opacity=SHADOW_OPACITY):
        self.ellipse(cx, cy, rx, ry, "shadow", stroke=None, opacity=opacity)

    def shadow_rect(self, x, y, w, h, rx=0, opacity=SHADOW_OPACITY):
        self.rect(x, y, w, h, "shadow", rx=rx, stroke=None, opacity=opacity)

    def shadow_path(self, d, opacity=SHADOW_OPACITY):
        self.path(d, "shadow", stroke=None, opacity=opacity)

    def shadow_circle(self, cx, cy, r, opacity=SHADOW_OPACITY):
        self.circle(cx, cy, r, "shadow", stroke=None, opacity=opacity)

    def glow(self, cx, cy, r, colour, steps=5, peak=0.5, ry=None):
        """A soft glow as concentric flat discs (nanosvg draws gradients wrongly)."""
        for i in range(steps):
            t = (i + 1) / steps
            rr = r * (1 - 0.8 * i / steps)
            ryy = rr * (ry / r) if ry else rr
            self.ellipse(cx, cy, rr, ryy, colour, stroke=None, opacity=peak / steps * (0.6 + t))

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        body = []
        if self.defs:
            body.append("<defs>" + "".join(self.defs) + "</defs>")
        body.extend(self.out)
        return head + "\n" + "\n".join(body) + "\n</svg>\n"


# -- geometry helpers ---------------------------------------------------
def rounded_poly_path(pts, r):
    """A closed path through pts with corners rounded by radius r."""
    n = len(pts)
    d = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        rr = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * rr, p1[1] + v1[1] / l1 * rr)
        b = (p1[0] + v2[0] / l2 * rr, p1[1] + v2[1] / l2 * rr)
        d.append(("M" if i == 0 else "L") + "%s %s" % (fmt(float(a[0])), fmt(float(a[1]))))
        d.append("Q%s %s %s %s" % (fmt(float(p1[0])), fmt(float(p1[1])), fmt(float(b[0])), fmt(float(b[1]))))
    return " ".join(d) + " Z"


def regular(cx, cy, r, n, start=-90):
    return [(cx + r * math.cos(math.radians(start + 360 * i / n)),
             cy + r * math.sin(math.radians(start + 360 * i / n))) for i in range(n)]


def star_pts(cx, cy, r1, r2, n=5, start=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(start + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def write(root, folder, name, draw):
    d = os.path.join(root, folder) if folder else root
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name + ".svg"), "w") as f:
        f.write(draw.svg())
