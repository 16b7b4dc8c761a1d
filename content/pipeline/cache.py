"""Results kept on disk under a hash of what they were made from. Several builds may share the folder at once."""
import functools
import hashlib
import os
from pathlib import Path

folder = None


def open_beside(out):
    """Uses GLIMMERDUNE_CONTENT_CACHE, else the user's own cache if they made one, else a folder beside `out`."""
    global folder
    chosen = os.environ.get('GLIMMERDUNE_CONTENT_CACHE')
    personal = Path.home() / '.cache/glimmerdune-content'
    folder = Path(chosen) if chosen else personal if personal.is_dir() else out.parent / 'content-cache'


def digest(*parts):
    total = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        total.update(b'%d:' % len(data))
        total.update(data)
    return total.hexdigest()[:40]


def write_if_changed(path, data):
    """Replaces the file in one step, so that a reader never sees half of it."""
    if path.is_file() and path.stat().st_size == len(data) and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f'.{path.name}.{os.getpid()}')
    draft.write_bytes(data)
    draft.replace(path)


def place_of(key):
    return folder / key[:2] / key[2:]


def load(key):
    return place_of(key).read_bytes() if folder and place_of(key).is_file() else None


def store(key, data):
    if folder:
        write_if_changed(place_of(key), data)


def cached(step):
    """Keeps the bytes that `step` returns, by its arguments (bytes, text, numbers) and its module's source."""
    source = digest(Path(step.__code__.co_filename).read_bytes(), step.__name__)

    @functools.wraps(step)
    def remembering(*args, **options):
        key = digest(source, *args, sorted(options.items()))
        data = load(key)
        if data is None:
            data = step(*args, **options)
            store(key, data)
        return data
    return remembering
