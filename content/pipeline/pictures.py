"""SVG art to PNG and JPEG. A picture carries its density, pixels a unit, as 72 dots an inch for each."""
import io
import struct
import subprocess

from .cache import cached
from .png_strips import framed
from .recipes import ContentError, add_recipe

SPRITE_DENSITY = 2
DOTS_AN_INCH = 72
METRES_AN_INCH = .0254
JPEG_QUALITY = 90
PNG_HEADER_END = 33


def document(w, h, art, density=1):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * density)}" height="{round(h * density)}" '
            f'viewBox="0 0 {w} {h}" preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round">'
            f'{art}</svg>')


def with_density(png, density):
    dots = round(density * DOTS_AN_INCH / METRES_AN_INCH)
    return png[:PNG_HEADER_END] + framed(b'pHYs', struct.pack('>IIB', dots, dots, 1)) + png[PNG_HEADER_END:]


def as_jpeg(png, density):
    from PIL import Image
    data, dots = io.BytesIO(), round(density * DOTS_AN_INCH)
    Image.open(io.BytesIO(png)).convert('RGB').save(data, 'JPEG', quality=JPEG_QUALITY, subsampling=0, dpi=(dots, dots))
    return data.getvalue()


@cached
def render(w, h, art, density=SPRITE_DENSITY, jpeg=False):
    """The bytes of a w x h picture of the art, whose origin is the top left corner."""
    result = subprocess.run(['rsvg-convert', '--unlimited'], input=document(w, h, art, density).encode(),
                            capture_output=True)
    if result.returncode:
        raise ContentError(f'the art cannot be drawn: {result.stderr.decode().strip()}')
    return as_jpeg(result.stdout, density) if jpeg else with_density(result.stdout, density)


def render_image(w, h, art, density=SPRITE_DENSITY):
    """The same as a Pillow RGBA image, for cropping and packing."""
    from PIL import Image
    return Image.open(io.BytesIO(render(w, h, art, density))).convert('RGBA')


def encode_png(image, density=SPRITE_DENSITY):
    data = io.BytesIO()
    image.save(data, 'PNG')
    return with_density(data.getvalue(), density)


def add_picture(paths, w, h, draw, *args, density=SPRITE_DENSITY, centred=False, origin=(0, 0)):
    """Declares a picture of `draw(*args)`. The art's origin lies at `origin` from the top left, or in the centre."""
    paths = (paths,) if isinstance(paths, str) else tuple(paths)
    x, y = (w / 2, h / 2) if centred else origin

    def make():
        art = f'<g transform="translate({x} {y})">{draw(*args)}</g>'
        return {path: render(w, h, art, density, path.lower().endswith(('.jpg', '.jpeg'))) for path in paths}
    add_recipe(paths[0], make)


def picture(paths, w, h, **options):
    def declare(draw):
        add_picture(paths, w, h, draw, **options)
        return draw
    return declare


def gallery(files, width=2000, largest=320, backing='#6F7F9B'):
    """A contact sheet of picture files with their names, lowest first; large ones are shrunk to `largest` pixels."""
    from PIL import Image, ImageDraw
    gap, caption, letter = 10, 14, 6
    pictures = [(Image.open(file).convert('RGBA'), file.stem) for file in files]
    for image, _ in pictures:
        image.thumbnail((largest * 3 // 2, largest))
    placed, x, y, bottom = [], gap, gap, gap
    for image, name in sorted(pictures, key=lambda entry: entry[0].height):
        span = max(image.width, letter * len(name))
        if x + span > width:
            x, y = gap, bottom
        placed.append((image, name, x, y))
        x, bottom = x + span + gap, y + caption + image.height + gap
    sheet = Image.new('RGBA', (width, bottom), backing)
    for image, name, x, y in placed:
        ImageDraw.Draw(sheet).text((x, y), name, fill='white')
        sheet.alpha_composite(image, (x, y + caption))
    return encode_png(sheet, 1)
