"""What each module is made from, so that a change runs only the recipes it can affect."""
import ast
import functools

from .cache import digest

NOT_CONTENT = {'tests', '__pycache__'}
# What a module loads through these cannot be read from its import lines.
DYNAMIC_IMPORTERS = {'importlib', 'pkgutil'}


class Sources:
    def __init__(self, root):
        self.code, self.packages, data = {}, set(), []
        for path in sorted(root.rglob('*')):
            parts = path.relative_to(root).with_suffix('').parts
            if not path.is_file() or NOT_CONTENT.intersection(parts) or path.name.startswith('.'):
                continue
            if path.suffix != '.py':
                data += [parts, path.read_bytes()]
            elif parts[-1] == '__init__':
                self.packages.add('.'.join(parts[:-1]))
                self.code['.'.join(parts[:-1])] = path.read_bytes()
            elif len(parts) > 1:
                self.code['.'.join(parts)] = path.read_bytes()
        self.data_stamp = digest(*data)
        self.stamp = self.stamp_of(self.code)

    def stamp_of(self, modules):
        return digest(self.data_stamp, *(part for name in sorted(modules) for part in (name, self.code[name])))

    @functools.cache
    def imports(self, module):
        """Every name the module's import lines may mean, with the packages that hold them."""
        package = module.split('.') if module in self.packages else module.split('.')[:-1]
        names = [module.split('.')]
        for node in ast.walk(ast.parse(self.code[module])):
            if isinstance(node, ast.Import):
                names += [alias.name.split('.') for alias in node.names]
            elif isinstance(node, ast.ImportFrom):
                base = package[:len(package) + 1 - node.level] if node.level else []
                base = base + (node.module.split('.') if node.module else [])
                names += [base + [alias.name] for alias in node.names]
        return {'.'.join(name[:length + 1]) for name in names for length in range(len(name))}

    @functools.cache
    def module_stamp(self, module):
        """Changes when the module, anything it imports, or any data file does."""
        reached, waiting = set(), {module} & self.code.keys()
        while waiting:
            name = waiting.pop()
            reached.add(name)
            imported = self.imports(name)
            if imported & DYNAMIC_IMPORTERS and not name.startswith('pipeline'):
                return self.stamp
            waiting |= (imported & self.code.keys()) - reached
        return self.stamp_of(reached)
