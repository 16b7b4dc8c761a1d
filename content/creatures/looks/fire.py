"""The looks of the Fire species."""
from creatures.look import Look

LOOKS = {
    'Cindlet': Look(
        'blob', skull='lump', mouth='happy', face='cracks', crest='flame', coat='#7A4A68', iris='#FF9A2B'),
    'Rubyrn': Look(
        'cub', skull='pup', mouth='laugh', face='chin scales', ears='fin', crest='gems', back='gems', tail='shard',
        marks='scales', feet='claw', coat='#D9304F', belly='#FFD6C2', accent='#FFB02E', glow='#FF6F96', iris='#FFB02E'),
    'Solaquill': Look(
        'bird', skull='tufted', mouth='beak', face='disc', ears='plume', crest='flame', tail='streamers',
        wings='feather', wing_size=1.15, head_size=.88, collar='amulet', hover=30, coat='#FF9330', accent='#F0453F',
        iris='#22C3B0'),
    'Peppip': Look(
        'blob', skull='pepper', mouth='grin', eyes='bold', face='', crest='stalk', arms='stub', held='sling',
        coat='#F5453F', iris='#3DBB54'),
    'Plumadanza': Look(
        'small_biped', skull='snout', mouth='laugh', face='chin stripes', mane='headdress', tail='streamers',
        tail_size=.7, outfit='skirt', collar='beads', held='rattle', feet='claw', coat='#FF8A3D', accent='#1FBFA8',
        glow='#F0457F', iris='#1FBFA8'),
    'Cinderhoof': Look(
        'tall', skull='horse', mouth='nostrils', eyes='bold', face='muzzle blaze', ears='slim', mane='wildfire',
        tail='blaze', feet='hoof', coat='#5F3A66', belly='#C99BB0', accent='#FF8A2B', iris='#FFB02E', marks='blotches'),
    'Charboar': Look(
        'stout', mouth='boar', eyes='bold', face='', ears='folded', crest='mohawk', back='spines', tail='curl',
        marks='stripes', feet='hoof', coat='#A85A4A', belly='#F2C29B', accent='#FF7A2B', iris='#FFB02E'),
    'Scorcham': Look(
        'prowler', skull='taper', mouth='button', eyes='bold', horns='curl', mane='flame', tail='puff',
        marks='stripes', feet='sock', iris='#FFB02E'),
    'Leonflare': Look(
        'grand', mouth='grin', eyes='bold', face='bib gem', horns='stub', mane='sun', wings='bat', wing_size=1.05,
        tail='torch', feet='claw', coat='#FFC24F', accent='#F2602B', glow='#F0453F', iris='#3DBB54'),
    'Newtorch': Look(
        'low', skull='wide', mouth='broad', face='chin blotches', back='flames', tail='coil', marks='blotches',
        feet='sock', coat='#5F3F73', belly='#FFB36B', accent='#FFC933', iris='#FF8A2B'),
    'Scorpyre': Look(
        'crawler', skull='bun', mouth='grin', eyes='bold', face='bib stripes', horns='thorn', tail='scorpion',
        arms='pincer', coat='#D9453F', accent='#5F2F55', iris='#FFD23A'),
    'Dunefang': Look(
        'small_biped', skull='tufted', mouth='veil', eyes='bold', ears='huge', mane='scarf', tail='bushy',
        outfit='sash', held='scimitar', feet='sock', arms='glove', coat='#F5B866', accent='#8C2F5F', iris='#22C3B0'),
    'Wickett': Look(
        'saucer', skull='candle', mouth='happy', face='drips', crest='wick', coat='#FFF0D1', accent='#FFB3A0',
        iris='#FF8A2B'),
    'Kettlekin': Look(
        'blob', skull='pot', mouth='happy', eyes='lashed', face='glaze', hat='lid', mane='spout', feet='sock',
        coat='#FFF1E6', accent='#F0553F', iris='#B8692E'),
    'Amorath': Look(
        'grand', skull='pup', mouth='smirk', eyes='regal', face='chin heart', ears='plume', horns='lyre',
        wings='hearts', tail='heart', marks='hearts', collar='locket', coat='#FF7F9E', belly='#FFF0F0',
        accent='#E62F5C', glow='#FFB3CC', iris='#8A3FD1', tail_size=.9),
}
