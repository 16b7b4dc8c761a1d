"""The looks of the Water species."""
from creatures.look import Look

LOOKS = {
    'Squiblet': Look(
        'jelly', skull='mantle', mouth='happy', face='bib spots', crest='starfish', coat='#5FDCE0', iris='#7A5BE0'),
    'Axolore': Look(
        'small_biped', skull='bun', mouth='broad', eyewear='spectacles', ears='gills', tail='paddle', collar='beads',
        held='book', coat='#FFB3CC', belly='#FFEEF2', accent='#F2558F'),
    'Tidalord': Look(
        'serpent', skull='snout', mouth='fangs', eyes='bold', face='bib spots', ears='fin', hat='crown', mane='frill',
        back='spines', tail='fluke', marks='scales', collar='amulet', iris='#FFB02E'),
    'Bloatlet': Look(
        'swimmer', skull='ball', mouth='pout', face='bib blotches', mane='prickles', tail='fin', charm='bubbles',
        hover=14, coat='#8FE3C2', belly='#FFF9DE', accent='#FF9B6B'),
    'Sunsplash': Look(
        'pear', skull='pup', mouth='laugh', face='chin', eyewear='shades', ears='fin', hat='straw', tail='slick',
        outfit='swim_ring', held='surfboard', feet='claw', coat='#35D0D6', belly='#FFF3C2', accent='#FF8A4F'),
    'Corsotter': Look(
        'small_biped', mouth='whiskers', eyes='bold', eyewear='patch', ears='nub', hat='tricorn', tail='slick',
        outfit='sash', held='harpoon', coat='#B07A55', belly='#FFEBCF', accent='#7A4A3A'),
    'Pinchip': Look(
        'crab', skull='bun', mouth='happy', eyes='bold', face='bib spots', hat='conch', arms='pincer', coat='#FF7F66',
        belly='#FFEBD6', accent='#3DB8F5'),
    'Atollon': Look(
        'long_necked', skull='pup', mouth='smirk', eyes='calm', face='chin spots', horns='coral', back='palm',
        outfit='island', tail='paddle', tail_size=.8, collar='garland', feet='claw', coat='#3FB8C9', glow='#FF8FB8',
        accent='#FF9B6B', iris='#3DBB54'),
    'Walrumble': Look(
        'brute', skull='bun', mouth='walrus', eyes='bold', face='', hat='horned', tail='fluke', marks='spots',
        outfit='belt', arms='plated', held='anchor', coat='#7F9BD1', belly='#E3EEFF', accent='#3F5FA8', iris='#22C3D6'),
    'Slipguin': Look(
        'blob', skull='egg', mouth='beak', eyes='bold', face='apron', hat='beanie', mane='scarf', arms='flipper',
        held='icicle', feet='sock', coat='#3F5FB8', belly='#F5FBFF', accent='#FF8A4F'),
    'Narwhirl': Look(
        'swimmer', skull='whale', mouth='grin', face='bib spots', crest='spike', tail='fluke', held='trident',
        hover=22, coat='#5A9CF5', accent='#6FE6DC'),
    'Riptooth': Look(
        'swimmer', skull='shark', mouth='jaws', eyes='bold', face='gills', crest='dorsal', tail='crescent',
        held='scimitar', hover=34, head_size=1, tail_size=1.1, coat='#5F86C2', belly='#F1F9FF', accent='#2F3F8C',
        iris='#F0453F'),
    'Pearlip': Look(
        'clam', mouth='tiny', eyes='lashed', face='', mane='clam', head_size=.85, charm='bubbles', coat='#FFF1F7',
        accent='#B49BF5', iris='#E858B8'),
    'Sirenelle': Look(
        'mermaid', skull='pup', mouth='smirk', eyes='lashed', face='chin scales', ears='fin', crest='pearls',
        mane='locks', collar='beads', held='harp', hover=8, coat='#8FE0F5', accent='#FF6F9E', glow='#3FD6B8',
        trim='#FFFFFF', iris='#8A63E8'),
    'Krakenna': Look(
        'kraken', skull='dome', mouth='tiny', eyes='regal', face='spots gem', ears='fin', hat='tiara', arms='stub',
        held='sceptre', coat='#7F6BE6', belly='#FFD9F0', iris='#22C3B0'),
}
